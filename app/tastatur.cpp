// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tastatur.h"

#include <QEvent>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/interaktion.h"
#include "app/sichtsteuerung.h"
#include "app/tfinter.h"
#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

constexpr int kSlotzahl = static_cast<int>(std::tuple_size_v<decltype(m::Modell::Punkte)>);

bool IstUmschalter(int taste) {
  return taste == Qt::Key_Shift || taste == Qt::Key_Control || taste == Qt::Key_Alt ||
         taste == Qt::Key_Meta || taste == Qt::Key_AltGr;
}

}  // namespace

std::optional<QPoint> Tastenverschiebung(int taste, Qt::KeyboardModifiers umschalt) {
  if (umschalt & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const int weite = (umschalt & Qt::ShiftModifier) ? kGrosserTastenschritt : kTastenschritt;
  switch (taste) {
    case Qt::Key_Left:
      return QPoint(-weite, 0);
    case Qt::Key_Right:
      return QPoint(weite, 0);
    case Qt::Key_Up:
      return QPoint(0, -weite);
    case Qt::Key_Down:
      return QPoint(0, weite);
    default:
      return std::nullopt;
  }
}

void Tastenschritt(m::Modell& modell, int k, QPoint verschiebung, Tastenachsen achsen) {
  if (k < 0 || k >= kSlotzahl) return;
  if (achsen == Tastenachsen::NurX) verschiebung.setY(0);
  const m::Punkt p = modell.Punkte[static_cast<std::size_t>(k)];
  // The drag step takes the mouse position on the screen (stored x plus
  // Versatz) and the slot in Zeiger.
  const std::int32_t gegriffen = modell.Zeiger;
  modell.Zeiger = k;
  const std::int32_t x = m::Begrenzt(std::int64_t{p.x} + verschiebung.x() + modell.Versatz);
  // Along the curve of the function view only A and B move, by their x.
  if (achsen == Tastenachsen::NurX) {
    FunktionsZiehschritt(modell, x);
  } else {
    Ziehschritt(modell, x, m::Begrenzt(std::int64_t{p.y} + verschiebung.y()));
  }
  modell.Zeiger = gegriffen;
}

Tastensteuerung::Tastensteuerung(TFInter& fenster) : QObject(&fenster), fenster_(fenster) {
  connect(&lauf_, &Eingabelauf::Beginnt, this, &Tastensteuerung::LaufBeginnt);
  connect(&lauf_, &Eingabelauf::Endet, this, &Tastensteuerung::LaufEndet);
  PaintBox* box = fenster_.PaintBox1;
  box->BeimTastendruck = [this](int taste, Qt::KeyboardModifiers umschalt, bool) {
    return Tastendruck(taste, umschalt);
  };
  box->BeimTastenloslassen = [this](int taste, Qt::KeyboardModifiers, bool wiederholt) {
    Tastenloslassen(taste, wiederholt);
  };
  box->BeimFokuswechsel = [this](bool hatFokus) {
    if (!hatFokus) LaufBeenden();
  };
  box->installEventFilter(this);
  fenster_.installEventFilter(this);
}

Tastensteuerung::~Tastensteuerung() {
  // A run still open ends without a step: the window is closing.
  PaintBox* box = fenster_.PaintBox1;
  box->BeimTastendruck = nullptr;
  box->BeimTastenloslassen = nullptr;
  box->BeimFokuswechsel = nullptr;
  box->removeEventFilter(this);
  fenster_.removeEventFilter(this);
}

bool Tastensteuerung::Tastendruck(int taste, Qt::KeyboardModifiers umschalt) {
  if (IstUmschalter(taste)) return false;
  // The function view's own keys: zoom, pan, fit.
  if (fenster_.Funktionsteil().Sichtteil().Taste(taste, umschalt)) {
    LaufBeenden();
    return true;
  }
  // Any other key ends a run of the view's keys.
  fenster_.Funktionsteil().Sichtteil().LaufBeenden();
  const std::optional<QPoint> verschiebung = Tastenverschiebung(taste, umschalt);
  if (!verschiebung) {
    LaufBeenden();
    return false;
  }
  lauf_.Eingabe();
  // The same choice the simulation reads at every tick.
  Tastenschritt(fenster_.Modell(), BewegterPunkt(fenster_.R2->isChecked(), fenster_.R3->isChecked()),
                *verschiebung,
                FunktionsansichtAktiv(fenster_.Modell()) ? Tastenachsen::NurX : Tastenachsen::Beide);
  fenster_.Darstellung();
  return true;
}

void Tastensteuerung::Tastenloslassen(int taste, bool wiederholt) {
  // While a key is held the keyboard repeats it (press and release in turn);
  // the pause starts only when it is really let go.
  if (!wiederholt) fenster_.Funktionsteil().Sichtteil().Tastelosgelassen(taste);
  if (wiederholt || !Tastenverschiebung(taste, Qt::NoModifier)) return;
  lauf_.Losgelassen();
}

void Tastensteuerung::LaufBeenden() { lauf_.Beenden(); }

bool Tastensteuerung::eventFilter(QObject* objekt, QEvent* ereignis) {
  const bool mausAufPlot = objekt == fenster_.PaintBox1 && ereignis->type() == QEvent::MouseButtonPress;
  const bool neueGroesse = objekt == &fenster_ && ereignis->type() == QEvent::Resize;
  if (mausAufPlot || neueGroesse) LaufBeenden();
  return QObject::eventFilter(objekt, ereignis);
}

Tastensteuerung* TastaturEinrichten(TFInter& fenster) { return new Tastensteuerung(fenster); }

}  // namespace lumora::app
