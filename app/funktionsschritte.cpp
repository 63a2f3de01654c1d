// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/funktionsschritte.h"

#include <algorithm>
#include <limits>

#include "app/interaktion.h"
#include "app/tabelle.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/parabel.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// Slot numbers of the points A and B; they also index modell.Punkte, and FunktionsTreffer checks
// them in this order.
constexpr int kA = 1;
constexpr int kB = 2;

// Returns the model's x for a slot, or nullptr for any other slot, which the drag and simulation
// steps then ignore.
double* Stelle(m::Modell& modell, int slot) {
  if (slot == kA) return &modell.StelleA;
  if (slot == kB) return &modell.StelleB;
  return nullptr;
}

// The stored pixel column of an x, as the picture places the point.
std::int64_t SpalteVon(const m::Modell& modell, double x) {
  // Inverse of StelleAusSpalte: x goes through the picture's mapping to a window column, and
  // Versatz is taken off to give the stored column.
  return m::Gerundet(Funktionsabbildung(modell).x.Genau(x) - modell.Versatz);
}

// What the last repaint wrote into the x cell of a point at x.
QString Zelltext(double x) { return plot::Zahlbildschirmtext(plot::Zahltext(x, 1, 5)); }

// A cell still holding the shown text is skipped, so an x the table shows rounded to five digits
// keeps its exact value.
void Uebernehmen(const QString& text, double& stelle) {
  if (text == Zelltext(stelle)) return;
  stelle = m::BegrenzteStelle(Dezimalwert(text));
}

}  // namespace

bool FunktionsansichtAktiv(const m::Modell& modell) { return modell.Modulnummer == m::Funktionsmodul; }

m::Abbildung Funktionsabbildung(const m::Modell& modell) {
  if (modell.Sicht) return modell.Sichtabbildung;
  // Without a set view the standard mapping puts the origin at column Skaliert(200, Faktor) plus
  // Versatz.
  return m::Standardabbildung(m::Begrenzt(std::int64_t{m::Skaliert(200, modell.Faktor)} + modell.Versatz),
                              m::Achsenzeile(modell.Faktor));
}

double StelleAusSpalte(const m::Modell& modell, std::int64_t spalte) {
  return m::BegrenzteStelle(
      Funktionsabbildung(modell).x.Einheit(static_cast<double>(spalte + modell.Versatz)));
}

std::optional<int> FunktionsTreffer(const m::Modell& modell, int X, int Y) {
  std::optional<int> treffer;
  for (int slot : {kA, kB}) {
    // If A and B both lie under the mouse, B wins because it is checked last.
    if (UnterMaus(modell, slot, X, Y)) treffer = slot;
  }
  return treffer;
}

void FunktionsZiehschritt(m::Modell& modell, int X) {
  if (double* stelle = Stelle(modell, modell.Zeiger))
    *stelle = StelleAusSpalte(modell, std::int64_t{X} - modell.Versatz);
}

// Moves the point Schritt columns in the current direction, e.g. column 100, Schritt 5 forward
// gives 105; reaching rechts or passing links reverses Richtung for the next step.
void FunktionsSimulationsschritt(m::Modell& modell, int k, int links, int rechts) {
  double* stelle = Stelle(modell, k);
  if (stelle == nullptr) return;
  const std::int64_t spalte = SpalteVon(modell, *stelle) + modell.Versatz;
  const std::int64_t neu = modell.Richtung ? spalte + modell.Schritt : spalte - modell.Schritt;
  *stelle = StelleAusSpalte(modell, neu - modell.Versatz);
  if (neu < links) modell.Richtung = !modell.Richtung;
  if (neu >= rechts) modell.Richtung = !modell.Richtung;
}

void FunktionspunkteNachfuehren(m::Modell& modell) {
  for (int slot : {kA, kB}) {
    // Each point's column is recomputed from its x, so a new view or scale moves A and B with it.
    modell.Punkte[static_cast<std::size_t>(slot)].x =
        m::Begrenzt(SpalteVon(modell, m::BegrenzteStelle(*Stelle(modell, slot))));
  }
}

void FunktionstabelleUebernehmen(m::Modell& modell, const QString& ax, const QString& bx) {
  Uebernehmen(ax, modell.StelleA);
  Uebernehmen(bx, modell.StelleB);
}

}  // namespace lumora::app
