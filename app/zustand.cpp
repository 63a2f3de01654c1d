// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zustand.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/befehle.h"
#include "app/direktiven.h"
#include "app/funktionsansicht.h"
#include "app/interaktion.h"
#include "app/sichtsteuerung.h"
#include "app/tabelle.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/funktionsansicht.h"
#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;
using Punktwahl = datei::BewegterPunkt;
using datei::Konstruktion;

namespace {

constexpr std::array<int, 3> kSlots = {m::SlotA, m::SlotB, m::SlotM};

struct Ursprung {
  explicit Ursprung(const m::Modell& modell)
      : x(m::Achsenspalte(modell.Faktor)), y(m::Achsenzeile(modell.Faktor)) {}
  std::int64_t x;
  std::int64_t y;
};

datei::Koordinaten Einheiten(const Ursprungsabstand& a) {
  // Negated as integers first, so a point on the axis reads 0, not -0.
  return {static_cast<double>(a.x) / m::Einheit, static_cast<double>(-std::int64_t{a.y}) / m::Einheit};
}

// The function view's keys: f, n, and a and b exactly as the x of A and B.
void FunktionsansichtLesen(const TFInter& fenster, Konstruktion& k) {
  const std::optional<Funktionseinstellung> e = fenster.Funktionsteil().Lesen();
  if (!e) return;
  k.funktion = e->formel;
  k.teilintervalle = e->n;
  k.A.x = e->a;
  k.B.x = e->b;
  k.ausschnitt = fenster.Modell().Sicht;
  k.gleicheEinheiten = fenster.Modell().GleicheEinheiten;
}

// The view a construction asks for, before its controls are set: choosing a
// view applies its module section, which sets controls of its own.
void AnsichtAnwenden(TFInter& fenster, const Konstruktion& k) {
  if (!k.funktion.isEmpty()) {
    fenster.Funktionsteil().Setzen({k.funktion, k.A.x, k.B.x, k.teilintervalle});
    // After the view is chosen, whose reset shows the fixed frame; drawn next.
    fenster.Modell().Sicht = k.ausschnitt;
    fenster.Funktionsteil().Sichtteil().GleicheEinheitenSetzen(k.gleicheEinheiten);
  } else {
    fenster.Funktionsteil().AnsichtWaehlen(Ansichten[0].modul);
  }
}

// The controls a file sets, without the points. The check boxes and spin
// edits raise their own events, which redraw and set Schritt as a click
// would; the simulation is stopped first, as a reset would stop it.
void EinstellungenAnwenden(TFInter& f, const Konstruktion& k) {
  Skriptstand stand{f.Modell(), BildschalterLesen(f)};
  EinstellungenUebernehmen(stand, k);
  f.Modell() = stand.modell;
  f.Timer1->SetzeIntervall(0);
  SetzeText(f.D2, Simulationstitel);
  BildschalterZeigen(f, stand.schalter);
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
}

// M.x is the middle of A and B, which lies between two pixels when A.x + B.x
// is odd: the table takes (A.x + B.x) div 2, a reset S(200), which at the
// defined size is the other one (331, not 330). A file's C.x may choose the
// other pixel, so that the start picture opens as it was saved; any other C.x
// is not read.
void MitteGenau(m::Modell& modell, double cx) {
  const std::int32_t gespeichert = m::Gerundet(static_cast<long double>(m::Achsenspalte(modell.Faktor)) +
                                               m::Einheit * static_cast<long double>(cx));
  const std::int64_t summe = std::int64_t{modell.Punkte[m::SlotA].x} + modell.Punkte[m::SlotB].x;
  if (std::abs(2 * std::int64_t{gespeichert} - summe) <= 1) modell.Punkte[m::SlotM].x = gespeichert;
}

}  // namespace

Punktlagen PunkteLesen(const m::Modell& modell) {
  Punktlagen lagen;
  const Ursprung o(modell);
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const m::Punkt& p = modell.Punkte[static_cast<std::size_t>(kSlots[i])];
    lagen[i] = {m::Begrenzt(p.x - o.x), m::Begrenzt(p.y - o.y)};
  }
  return lagen;
}

void PunkteSetzen(m::Modell& modell, const Punktlagen& lagen) {
  const Ursprung o(modell);
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    modell.Punkte[static_cast<std::size_t>(kSlots[i])] = {m::Begrenzt(o.x + lagen[i].x),
                                                          m::Begrenzt(o.y + lagen[i].y)};
  }
}

Zustand ZustandLesen(const TFInter& f) {
  Zustand z;
  z.punkte = PunkteLesen(f.Modell());
  Konstruktion& k = z.konstruktion;
  k.A = Einheiten(z.punkte[0]);
  k.B = Einheiten(z.punkte[1]);
  k.C = Einheiten(z.punkte[2]);
  k.achsenbeschriftung = f.CB1->isChecked();
  k.ergebnisse = f.CB2->isChecked();
  k.koordinatensystem = f.Modell().Koordinatensystem;
  k.tabelle = f.CB7->isChecked();
  constexpr Punktwahl kPunkt[] = {Punktwahl::A, Punktwahl::B, Punktwahl::C};
  k.bewegter_punkt = kPunkt[BewegterPunkt(f.R2->isChecked(), f.R3->isChecked()) - 1];
  k.verzoegerung = m::Gerundet(f.Rx1->Wert());
  k.schrittweite = m::Gerundet(f.rx2->Wert());
  FunktionsansichtLesen(f, k);
  return z;
}

void ZustandAnwenden(TFInter& f, const Zustand& z) {
  AnsichtAnwenden(f, z.konstruktion);
  EinstellungenAnwenden(f, z.konstruktion);
  if (!z.konstruktion.funktion.isEmpty()) {
    f.Darstellung();
    return;
  }
  PunkteSetzen(f.Modell(), z.punkte);
  f.Darstellung();
}

void EinstellungenUebernehmen(Skriptstand& stand, const Konstruktion& k) {
  m::Modell& modell = stand.modell;
  modell.Simulationslauf = false;
  modell.Ziehen = false;
  modell.Koordinatensystem = k.koordinatensystem;
  // As rx2 holds it, whose event sets Schritt.
  modell.Schritt = std::clamp(k.schrittweite, datei::SchrittweiteMin, datei::SchrittweiteMax);
  stand.schalter = {k.achsenbeschriftung, k.ergebnisse, k.tabelle};
}

void KonstruktionspunkteSetzen(m::Modell& modell, const Konstruktion& k) {
  Tabellenwerte werte;
  werte.ax = k.A.x;
  werte.bx = k.B.x;
  werte.ay = k.A.y;
  werte.by = k.B.y;
  werte.my = k.C.y;
  TabellenwerteUebernehmen(modell, werte);
  MitteGenau(modell, k.C.x);
}

void KonstruktionAnwenden(TFInter& f, const Konstruktion& k) {
  AnsichtAnwenden(f, k);
  EinstellungenAnwenden(f, k);
  // The function view has placed A and B at a and b exactly.
  if (k.funktion.isEmpty()) KonstruktionspunkteSetzen(f.Modell(), k);
  f.Darstellung();
}

}  // namespace lumora::app
