// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/stuetzwert.h"

#include <cmath>

#include "formula/formula.h"

namespace lumora::numerik {

namespace {

// Cost of one evaluation besides the booked steps, measured against them:
// a call of a short formula costs about as much as 20 steps, and reading one
// character about 3.
constexpr std::int64_t GrundkostenJeAuswertung = 20;
constexpr std::int64_t KostenJeZeichen = 3;

}  // namespace

formula::Auswertungskontext& Rechenkontext() {
  thread_local formula::Auswertungskontext kontext = [] {
    formula::Auswertungskontext k;
    k.modus = formula::Modus::Streng;
    return k;
  }();
  return kontext;
}

Stuetzwert Auswerten(std::string_view formel, double x) {
  formula::Auswertungskontext& k = Rechenkontext();
  const double y = formula::Funktionswert(k, formel, x);
  return {x, y, k.FormelFehler};
}

bool AmGrenzwert(const Stuetzwert& s) {
  return s.status == static_cast<std::uint8_t>(formula::Status::Ueberlauf) || !std::isfinite(s.y);
}

Abtaster::Abtaster(std::string_view formel, std::int64_t guthaben)
    : formel_(formel, formula::Modus::Streng), rest_(guthaben) {}

std::optional<Stuetzwert> Abtaster::operator()(double x) {
  if (rest_ <= 0) {
    return std::nullopt;
  }
  formula::Auswertungskontext& k = Rechenkontext();
  const Stuetzwert s{x, formula::Funktionswert(k, formel_, x), k.FormelFehler};
  ++auswertungen_;
  rest_ -= GrundkostenJeAuswertung + KostenJeZeichen * static_cast<std::int64_t>(formel_.Text().size()) +
           k.Arbeitsaufwand();
  return s;
}

}  // namespace lumora::numerik
