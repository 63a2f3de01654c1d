// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to Funktionswert at a few x values, also as the
// formula of slot F1 (so self-calling slots are explored), in the lenient and
// the strict mode; and to the strict reading of school notation, whose
// accepted texts are evaluated strictly too. Checks that every result is
// finite, every status one of the five codes, and that the strict mode gives
// a number only where its status is 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/formula.h"
#include "formula/schulschreibweise.h"

namespace formula = lumora::formula;

namespace {

void Pruefe(bool bedingung) {
  if (!bedingung) {
    std::abort();
  }
}

void Auswerten(formula::Auswertungskontext& k, const std::string& text) {
  k.Zuruecksetzen();
  k.Formel1 = text;
  k.Formel2 = "F1(X)+1";
  for (const double x : {1.5, -2.75, -1e300}) {
    for (const std::string_view formel :
         {std::string_view(text), std::string_view("F1(X)"), std::string_view("F2(X;2)")}) {
      const double wert = formula::Funktionswert(k, formel, x);
      Pruefe(std::isfinite(wert) && k.FormelFehler <= 4);
      if (k.Streng()) {
        Pruefe(k.FormelFehler == 0 || wert == 0.0);
      } else {
        Pruefe(wert <= formula::Grenzwert);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  formula::Auswertungskontext nachsichtig;
  Auswerten(nachsichtig, text);
  formula::Auswertungskontext streng;
  streng.modus = formula::Modus::Streng;
  Auswerten(streng, text);

  const formula::Formelpruefung pruefung = formula::FormelPruefen(text);
  Pruefe(pruefung.Angenommen() != pruefung.sprache.empty());
  // A refusal may name no place (an empty text) or the place after the last
  // character (a missing value); an acceptance never names one.
  Pruefe(pruefung.zeichen >= 0 && static_cast<std::size_t>(pruefung.zeichen) <= groesse + 1);
  Pruefe(!pruefung.Angenommen() || pruefung.zeichen == 0);
  if (pruefung.Angenommen()) {
    Auswerten(streng, pruefung.sprache);
  }
  return 0;
}
