// SPDX-License-Identifier: GPL-3.0-or-later
// A value of the numeric layer that may not be determinable: the number, or
// the reason why there is none. The window shows "nicht bestimmbar" for every
// reason; the reason and the place where a node failed serve the tests and
// anyone who asks why.
#pragma once

#include <cstdint>
#include <optional>

namespace lumora::numerik {

enum class Ursache : std::uint8_t {
  Keine,            // the value is determined
  Status,           // the interpreter gave a status other than 0 at a node
  Grenzwert,        // a node's value reached the interpreter's cap (|f| >= Grenzwert)
  KeineKonvergenz,  // the error estimate stayed too large: a pole, a jump, an end
                    // point whose singularity cannot be integrated
  Aufwand,          // the work bound ran out before the estimate settled
  Ueberlauf,        // the value left the double range
  Eingabe,          // a or b not finite, or b - a beyond the double range
  Pol,              // the integral diverges: |f| grows without bound next to
                    // stelle, a point of [a, b]
};

struct Ergebnis {
  std::optional<double> wert;  // empty: not determinable
  Ursache ursache = Ursache::Keine;
  double stelle = 0.0;      // x of the failing node (Status, Grenzwert), of the place
                            // that did not settle (KeineKonvergenz, Aufwand; NaN
                            // when the work bound ran out), of the pole (Pol)
  std::uint8_t status = 0;  // the interpreter's status there

  bool Bestimmt() const { return wert.has_value(); }

  static Ergebnis Wert(double v) { return {v, Ursache::Keine, 0.0, 0}; }
  static Ergebnis Unbestimmt(Ursache u, double stelle = 0.0, std::uint8_t status = 0) {
    return {std::nullopt, u, stelle, status};
  }
};

// The relative accuracy the integral guarantees wherever it is determined
// and f is smooth (10 significant digits).
inline constexpr double IntegralGenauigkeit = 1e-10;

// The relative error of a rule in percent, (R - I)·100/I, when both values are
// determined and I is not 0 (and the quotient is a finite number); 0 when
// it lies below the integral's own accuracy.
std::optional<double> FehlerInProzent(const Ergebnis& regel, const Ergebnis& integral);

}  // namespace lumora::numerik
