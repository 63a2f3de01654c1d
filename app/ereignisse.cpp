// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event handlers: the mouse on the plot, the check boxes, radio
// buttons and axes button, the simulation and the value table. Each turns its
// event into one step on the window's model (app/interaktion.h, app/tabelle.h)
// and redraws the whole picture through Darstellung.
#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidgetItem>
#include <algorithm>

#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/interaktion.h"
#include "app/sichtsteuerung.h"
#include "app/tabelle.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/farben.h"
#include "model/model.h"
#include "toolkit/massstab.h"
#include "toolkit/schrift.h"

namespace lumora::app {

namespace m = lumora::model;
namespace farben = lumora::model::farben;

namespace {

// The whole table as shown: 9 columns, the header row and the five point rows.
constexpr Zellbereich kGanzeTabelle{0, 0, 8, 5};

void InZwischenablage(const QString& text) {
  if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(text);
}

}  // namespace

// --- Pointer -------------------------------------------------------------------

void TFInter::PB1MD(Qt::MouseButton knopf, Qt::KeyboardModifiers, int X, int Y) {
  const std::optional<int> treffer =
      FunktionsansichtAktiv(modell_) ? FunktionsTreffer(modell_, X, Y) : TrefferBeiDruck(modell_, X, Y);
  if (treffer) modell_.Zeiger = *treffer;
  if (knopf != Qt::LeftButton) return;
  funktionsansicht_->Sichtteil().LaufBeenden();
  // A press on a point only grabs it; the first move moves it. Elsewhere in
  // the function view the press grabs the picture.
  if (treffer) {
    modell_.Ziehen = true;
    SchritteNachfuehren();
  } else if (funktionsansicht_->Sichtteil().Greifen(X, Y)) {
    PaintBox1->SetzeCursor(toolkit::Cursorform::Greifhand);
  } else {
    Darstellung();
  }
}

void TFInter::PB1MM(Qt::KeyboardModifiers, int X, int Y) {
  if (modell_.Ziehen) {
    if (FunktionsansichtAktiv(modell_)) {
      FunktionsZiehschritt(modell_, X);
    } else {
      Ziehschritt(modell_, X, Y);
    }
    Darstellung();
    return;
  }
  Sichtsteuerung& sicht = funktionsansicht_->Sichtteil();
  if (sicht.Ziehend()) {
    sicht.Ziehen(X, Y);
    return;
  }
  if (FunktionsansichtAktiv(modell_)) {
    PaintBox1->SetzeCursor(FunktionsTreffer(modell_, X, Y) ? toolkit::Cursorform::Hand
                                                           : toolkit::Cursorform::Greifhand);
    return;
  }
  PaintBox1->SetzeCursor(PunktUnterMaus(modell_, X, Y) ? toolkit::Cursorform::Hand
                                                       : toolkit::Cursorform::Standard);
}

void TFInter::PB1MU(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  funktionsansicht_->Sichtteil().Loslassen();
  modell_.Ziehen = false;
  SchritteNachfuehren();
}

// --- Check boxes, radio buttons, axes button -------------------------------------

void TFInter::CB1Click() { Darstellung(); }

void TFInter::r1Click() {
  if (modell_.Sperre) return;
  // The simulation reads the radio buttons at every tick; choosing one
  // neither moves nor draws anything by itself.
}

void TFInter::ksclick() {
  modell_.Koordinatensystem = !modell_.Koordinatensystem;
  Darstellung();
  Einstellungsschritt(QT_TRANSLATE_NOOP("Lumora", "Koordinatensystem"));
}

// --- Simulation ------------------------------------------------------------------

void TFInter::S2C() {
  modell_.Simulationslauf = !modell_.Simulationslauf;
  if (modell_.Simulationslauf) {
    Timer1->SetzeIntervall(m::Gerundet(Rx1->Wert()));
    SetzeText(D2, Stopptitel);
  } else {
    Timer1->SetzeIntervall(0);
    SetzeText(D2, Simulationstitel);
  }
  SchritteNachfuehren();
}

void TFInter::Timer1Timer() {
  const int k = BewegterPunkt(R2->isChecked(), R3->isChecked());
  if (FunktionsansichtAktiv(modell_)) {
    // Along x, between the ends of the x axis.
    FunktionsSimulationsschritt(modell_, k, 10, toolkit::Groesse(PaintBox1).width() - 20);
  } else {
    Simulationsschritt(modell_, k);
  }
  Darstellung();
}

void TFInter::Rx1C() {
  // A new delay takes effect at once while running, at the next start otherwise.
  if (Timer1->Intervall() != 0) Timer1->SetzeIntervall(m::Gerundet(Rx1->Wert()));
  Einstellungsschritt(QT_TRANSLATE_NOOP("Lumora", "Verzögerung"));
}

void TFInter::Rx2C() {
  modell_.Schritt = m::Gerundet(rx2->Wert());
  Einstellungsschritt(QT_TRANSLATE_NOOP("Lumora", "Schrittweite"));
}

// --- Value table -----------------------------------------------------------------

void TFInter::CB7Click() {
  // The table takes its room from the paint box; the plot panel keeps its
  // size, so the scale stays and no reset runs.
  P18->setVisible(CB7->isChecked());
}

void TFInter::SG1DrawCell(int ACol, int ARow, QRect rechteck, bool, toolkit::Canvas& leinwand) {
  leinwand.SetzeSchriftfarbe(farben::Schwarz);
  leinwand.SetzeSchriftstil(false, false);
  if (ARow == 0) {
    leinwand.SetzePinselfarbe(farben::Grau);
    return;
  }
  // Data cells white with black text, selected or not; the text is clipped
  // to the cell (the canvas is the cell's own bitmap).
  const int links = rechteck.left();
  const int oben = rechteck.top();
  const int rechts = rechteck.right() + 1;
  const int unten = rechteck.bottom() + 1;
  leinwand.SetzeSchrift(toolkit::Programmschrift(), 9);  // the grid's 12-pixel font
  leinwand.SetzePinselfarbe(farben::Weiss);
  leinwand.SetzePinselart(toolkit::Pinselart::Voll);
  leinwand.SetzeStiftfarbe(farben::Weiss);
  leinwand.Rectangle(links, oben, rechts, unten);
  leinwand.TextOut(links + 2, oben + 2, SG1->Zelle(ACol, ARow));
  // One-pixel frame in the brush colour; red around a cell whose typed text
  // was refused.
  const bool abgelehnt =
      std::any_of(zellablehnungen_.begin(), zellablehnungen_.end(),
                  [&](const Zellablehnung& z) { return z.spalte == ACol && z.zeile == ARow; });
  if (abgelehnt) leinwand.SetzeStiftfarbe(farben::Rot);
  leinwand.SetzePinselart(toolkit::Pinselart::Leer);
  leinwand.Rectangle(links, oben, rechts, unten);
}

void TFInter::B3Click() {
  SchrittBeginnen();
  // In the function view only the x of A and B are read, exactly.
  if (FunktionsansichtAktiv(modell_)) {
    FunktionstabelleUebernehmen(modell_, SG1->Zelle(1, 1), SG1->Zelle(1, 2));
  } else {
    // A cell that is no value moves nothing; the drawing shows the old values
    // again.
    Tabellenlesung lesung = TabellenwerteLesen(Zellen());
    if (lesung.abgelehnt.empty()) TabellenwerteUebernehmen(modell_, lesung.werte);
    ZellablehnungenZeigen(std::move(lesung.abgelehnt));
  }
  // The drawing writes the formatted values back over what was typed.
  Darstellung();
  SchrittBeenden(QT_TRANSLATE_NOOP("Lumora", "Tabelleneingabe"));
}

void TFInter::D3Click() { InZwischenablage(Tabellentext(kGanzeTabelle, Zellen())); }

void TFInter::SG1Kopieren(int ersteSpalte, int ersteZeile, int letzteSpalte, int letzteZeile) {
  InZwischenablage(Tabellentext({ersteSpalte, ersteZeile, letzteSpalte, letzteZeile}, Zellen()));
}

void TFInter::ZellablehnungenZeigen(std::vector<Zellablehnung> abgelehnt) {
  for (const Zellablehnung& z : zellablehnungen_) {
    if (QTableWidgetItem* eintrag = SG1->item(z.zeile - 1, z.spalte)) eintrag->setToolTip({});
  }
  zellablehnungen_ = std::move(abgelehnt);
  for (const Zellablehnung& z : zellablehnungen_) {
    if (QTableWidgetItem* eintrag = SG1->item(z.zeile - 1, z.spalte)) eintrag->setToolTip(Ablehnungstext(z));
  }
  SG1->viewport()->update();
}

std::function<QString(int, int)> TFInter::Zellen() const {
  return [this](int spalte, int zeile) { return SG1->Zelle(spalte, zeile); };
}

// --- Bound in the definition; these controls stay hidden in this module ---------

void TFInter::B1C() {}
void TFInter::miC() {}
void TFInter::S4C() {}

}  // namespace lumora::app
