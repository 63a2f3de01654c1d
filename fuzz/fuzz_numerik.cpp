// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary formula bytes with a, b and n taken from the input through
// everything the function view computes: the three rules with their
// parabolas, the integral, the error in percent and the curve pieces across
// the plot. Every value must be a finite number or "not determinable".
//
// Input: one byte for n (1 ... 50) and the kind of bounds, then the bounds,
// then the formula. With the top bit of the first byte clear, a and b are
// 16-bit integers in hundredths (the plot's range and beyond); with it set,
// they are raw doubles (NaN, infinities, subnormals, 1e308).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "formula/formula.h"
#include "numerik/funktionsrechnung.h"
#include "numerik/integral.h"
#include "numerik/kurve.h"
#include "numerik/regeln.h"

namespace numerik = lumora::numerik;

namespace {

class Eingabe {
 public:
  Eingabe(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}

  template <typename T>
  T Lesen() {
    T wert{};
    const std::size_t n = std::min(sizeof(T), rest_);
    std::memcpy(&wert, daten_, n);
    daten_ += n;
    rest_ -= n;
    return wert;
  }

  std::string Rest() const { return {reinterpret_cast<const char*>(daten_), rest_}; }

 private:
  const std::uint8_t* daten_;
  std::size_t rest_;
};

void Pruefe(bool bedingung) {
  if (!bedingung) {
    std::abort();
  }
}

void Pruefe(const numerik::Ergebnis& e) {
  Pruefe(e.Bestimmt() == (e.ursache == numerik::Ursache::Keine));
  Pruefe(!e.Bestimmt() || std::isfinite(*e.wert));
}

void Pruefe(const std::optional<double>& v) { Pruefe(!v || std::isfinite(*v)); }

void Pruefe(const numerik::Zerlegung& z) {
  Pruefe(z.n >= numerik::MinTeilintervalle && z.n <= numerik::MaxTeilintervalle);
  Pruefe(z.fassregel);
  Pruefe(z.trapezregel);
  Pruefe(z.mittelpunktregel);
  for (const numerik::Teilintervall& t : z.teile) {
    if (t.parabel) {
      Pruefe(std::isfinite(t.parabel->ym) && std::isfinite(t.parabel->steigung) &&
             std::isfinite(t.parabel->kruemmung));
    }
  }
}

void Pruefe(const numerik::Kurve& k) {
  for (const numerik::Kurvenstueck& s : k.stuecke) {
    Pruefe(!s.empty());
    for (const numerik::Punkt& p : s) {
      Pruefe(std::isfinite(p.x) && std::isfinite(p.y));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Eingabe eingabe(daten, groesse);
  const auto kopf = eingabe.Lesen<std::uint8_t>();
  const int n = kopf % 50 + 1;
  double a = 0.0;
  double b = 0.0;
  if ((kopf & 0x80) != 0) {
    a = eingabe.Lesen<double>();
    b = eingabe.Lesen<double>();
  } else {
    a = eingabe.Lesen<std::int16_t>() / 100.0;
    b = eingabe.Lesen<std::int16_t>() / 100.0;
  }
  const std::string formel = eingabe.Rest();

  lumora::formula::FormelZuruecksetzen();
  numerik::Funktionsrechnung rechnung;
  rechnung.Rechnen(formel, a, b, n);
  Pruefe(rechnung.Regeln());
  Pruefe(rechnung.Integralwert());
  Pruefe(rechnung.Fehler());
  // Fewer subintervals than n only when the bounds or the work bound failed,
  // and then the rules have no value.
  const numerik::Zerlegung& z = rechnung.Regeln();
  Pruefe(z.teile.size() <= static_cast<std::size_t>(n));
  Pruefe(z.teile.size() == static_cast<std::size_t>(n) || !z.fassregel.Bestimmt());
  // The plot at its start size: every 2 pixels across, 50 pixels a unit.
  Pruefe(rechnung.Kurvenverlauf({-4.02, 4.24, 413}, {-6.6, 4.0, 0.02}));
  return 0;
}
