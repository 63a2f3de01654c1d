// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/stuetzwert.h"

#include <array>
#include <cmath>

#include "formula/formula.h"

namespace lumora::numerik {

namespace {

// Cost of one evaluation besides the booked steps, measured against them:
// a call of a short formula costs about as much as 20 steps, and reading one
// character about 3.
constexpr std::int64_t GrundkostenJeAuswertung = 20;
constexpr std::int64_t KostenJeZeichen = 3;

// Spread out, none of them special for common functions (0 is avoided, where
// 1/X and LN(X) fail without any syntax fault).
constexpr std::array<double, 4> Probestellen = {0.5, 1.25, -0.75, 2.875};

}  // namespace

Stuetzwert Auswerten(std::string_view formel, double x) {
  const double y = formula::Funktionswert(formel, x);
  return {x, y, formula::FormelFehler};
}

bool AmGrenzwert(const Stuetzwert& s) { return !(std::abs(s.y) < formula::Grenzwert); }

bool Syntaxfehler(std::string_view formel) {
  for (const double x : Probestellen) {
    if (Auswerten(formel, x).status != 1) {
      return false;
    }
  }
  return true;
}

Abtaster::Abtaster(std::string_view formel, std::int64_t guthaben) : formel_(formel), rest_(guthaben) {}

std::optional<Stuetzwert> Abtaster::operator()(double x) {
  if (rest_ <= 0) {
    return std::nullopt;
  }
  const Stuetzwert s = Auswerten(formel_, x);
  ++auswertungen_;
  rest_ -= GrundkostenJeAuswertung + KostenJeZeichen * static_cast<std::int64_t>(formel_.size()) +
           formula::Arbeitsaufwand();
  return s;
}

}  // namespace lumora::numerik
