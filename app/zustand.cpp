// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zustand.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/befehle.h"
#include "app/interaktion.h"
#include "app/tfinter.h"
#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;
using Punktwahl = datei::BewegterPunkt;
using datei::Konstruktion;

namespace {

// Model slots of A, B and M.
constexpr std::array<int, 3> kSlots = {1, 2, 3};

struct Ursprung {
  std::int64_t x = m::Skaliert(200);
  std::int64_t y = m::Achsenzeile();
};

std::int32_t Begrenzt(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

datei::Koordinaten Einheiten(const Ursprungsabstand& a) {
  // Negated as integers first, so a point on the axis reads 0, not -0.
  return {static_cast<double>(a.x) / 50.0, static_cast<double>(-std::int64_t{a.y}) / 50.0};
}

// The function view's keys. That view does not exist yet: the window keeps
// the keys as they were opened, so saving writes them back unchanged. The
// view will read its formula edit and its subinterval spin edit here, and
// set them in FunktionsansichtAnwenden.
void FunktionsansichtLesen(const TFInter& fenster, Konstruktion& k) {
  const Funktionsangaben& angaben = fenster.Befehlsteil().Funktionsansicht();
  k.funktion = angaben.funktion;
  k.teilintervalle = angaben.teilintervalle;
}

void FunktionsansichtAnwenden(TFInter& fenster, const Konstruktion& k) {
  fenster.Befehlsteil().SetzeFunktionsansicht({k.funktion, k.teilintervalle});
}

// The controls a file sets, without the points. The check boxes and spin
// edits raise their own events, which redraw and set Schritt as a click
// would; the simulation is stopped first, as a reset would stop it.
void EinstellungenAnwenden(TFInter& f, const Konstruktion& k) {
  m::Simulationslauf = false;
  f.Timer1->SetzeIntervall(0);
  f.D2->setText(QStringLiteral("Simulation"));
  m::Ziehen = false;

  f.CB1->setChecked(k.achsenbeschriftung);
  f.CB2->setChecked(k.ergebnisse);
  m::Koordinatensystem = k.koordinatensystem;
  f.CB7->setChecked(k.tabelle);
  switch (k.bewegter_punkt) {
    case Punktwahl::A:
      f.r1->setChecked(true);
      break;
    case Punktwahl::B:
      f.R2->setChecked(true);
      break;
    case Punktwahl::C:
      f.R3->setChecked(true);
      break;
  }
  f.Rx1->SetzeWert(k.verzoegerung);
  f.rx2->SetzeWert(k.schrittweite);
  FunktionsansichtAnwenden(f, k);
}

// M.x is the middle of A and B, which lies between two pixels when A.x + B.x
// is odd: the table takes (A.x + B.x) div 2, a reset S(200), which at the
// defined size is the other one (331, not 330). A file's C.x may choose the
// other pixel, so that the start picture opens as it was saved; any other C.x
// is not read.
void MitteGenau(double cx) {
  const std::int32_t gespeichert =
      m::Gerundet(static_cast<long double>(m::Skaliert(200)) + 50.0L * static_cast<long double>(cx));
  const std::int64_t summe = std::int64_t{m::Punkte[1].x} + m::Punkte[2].x;
  if (std::abs(2 * std::int64_t{gespeichert} - summe) <= 1) m::Punkte[3].x = gespeichert;
}

}  // namespace

Zustand ZustandLesen(const TFInter& f) {
  Zustand z;
  const Ursprung o;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const m::Punkt& p = m::Punkte[static_cast<std::size_t>(kSlots[i])];
    z.punkte[i] = {Begrenzt(p.x - o.x), Begrenzt(p.y - o.y)};
  }
  Konstruktion& k = z.konstruktion;
  k.A = Einheiten(z.punkte[0]);
  k.B = Einheiten(z.punkte[1]);
  k.C = Einheiten(z.punkte[2]);
  k.achsenbeschriftung = f.CB1->isChecked();
  k.ergebnisse = f.CB2->isChecked();
  k.koordinatensystem = m::Koordinatensystem;
  k.tabelle = f.CB7->isChecked();
  constexpr Punktwahl kPunkt[] = {Punktwahl::A, Punktwahl::B, Punktwahl::C};
  k.bewegter_punkt = kPunkt[BewegterPunkt(f.R2->isChecked(), f.R3->isChecked()) - 1];
  k.verzoegerung = m::Gerundet(f.Rx1->Wert());
  k.schrittweite = m::Gerundet(f.rx2->Wert());
  FunktionsansichtLesen(f, k);
  return z;
}

void ZustandAnwenden(TFInter& f, const Zustand& z) {
  EinstellungenAnwenden(f, z.konstruktion);
  const Ursprung o;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    m::Punkte[static_cast<std::size_t>(kSlots[i])] = {Begrenzt(o.x + z.punkte[i].x),
                                                      Begrenzt(o.y + z.punkte[i].y)};
  }
  f.Darstellung();
}

void KonstruktionAnwenden(TFInter& f, const Konstruktion& k) {
  EinstellungenAnwenden(f, k);
  // The function view (a non-empty "funktion") will place A and B at a and b
  // exactly instead; until it exists every file opens in this view.
  Tabellenwerte werte;
  werte.ax = k.A.x;
  werte.bx = k.B.x;
  werte.ay = k.A.y;
  werte.by = k.B.y;
  werte.my = k.C.y;
  TabellenwerteUebernehmen(werte);
  MitteGenau(k.C.x);
  f.Darstellung();
}

}  // namespace lumora::app
