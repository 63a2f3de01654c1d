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

constexpr long double kEinheit = 50.0L;  // pixels per unit, not scaled
constexpr int kA = 1;
constexpr int kB = 2;

double* Stelle(int slot) {
  if (slot == kA) return &m::StelleA;
  if (slot == kB) return &m::StelleB;
  return nullptr;
}

// The stored pixel column of an x, as the picture places the point.
std::int64_t SpalteVon(double x) {
  return m::Gerundet(static_cast<long double>(m::Skaliert(200)) + kEinheit * x);
}

// What the last repaint wrote into the x cell of a point at x.
QString Zelltext(double x) { return plot::Bildschirmtext(plot::Zahltext(x, 1, 5)); }

void Uebernehmen(const QString& text, double& stelle) {
  if (text == Zelltext(stelle)) return;
  stelle = m::BegrenzteStelle(Dezimalwert(text));
}

}  // namespace

bool FunktionsansichtAktiv() { return m::Modulnummer == m::Funktionsmodul; }

double StelleAusSpalte(std::int64_t spalte) {
  const long double x = (static_cast<long double>(spalte) - m::Skaliert(200)) / kEinheit;
  return m::BegrenzteStelle(static_cast<double>(x));
}

std::optional<int> FunktionsTreffer(int X, int Y) {
  std::optional<int> treffer;
  for (int slot : {kA, kB}) {
    if (UnterMaus(slot, X, Y)) treffer = slot;
  }
  return treffer;
}

void FunktionsZiehschritt(int X) {
  if (double* stelle = Stelle(m::Zeiger)) *stelle = StelleAusSpalte(std::int64_t{X} - m::Versatz);
}

void FunktionsSimulationsschritt(int k, int links, int rechts) {
  double* stelle = Stelle(k);
  if (stelle == nullptr) return;
  const std::int64_t spalte = SpalteVon(*stelle) + m::Versatz;
  const std::int64_t neu = m::Richtung ? spalte + m::Schritt : spalte - m::Schritt;
  *stelle = StelleAusSpalte(neu - m::Versatz);
  if (neu < links) m::Richtung = !m::Richtung;
  if (neu >= rechts) m::Richtung = !m::Richtung;
}

void FunktionstabelleUebernehmen(const QString& ax, const QString& bx) {
  Uebernehmen(ax, m::StelleA);
  Uebernehmen(bx, m::StelleB);
}

}  // namespace lumora::app
