// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to Funktionswert at a few x values, also as the
// formula of slot F1 (so self-calling slots are explored), and checks that
// every result is finite and every status is one of the five codes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/formula.h"

namespace formula = lumora::formula;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  formula::FormelZuruecksetzen();
  formula::Formel1 = text;
  formula::Formel2 = "F1(X)+1";
  for (const double x : {1.5, -2.75, -1e300}) {
    for (const std::string_view formel :
         {std::string_view(text), std::string_view("F1(X)"), std::string_view("F2(X;2)")}) {
      const double wert = formula::Funktionswert(formel, x);
      if (!std::isfinite(wert) || wert > formula::Grenzwert || formula::FormelFehler > 4) {
        std::abort();
      }
    }
  }
  return 0;
}
