// SPDX-License-Identifier: GPL-3.0-or-later
// One faulty formula per reason the strict reading gives, with the reason in
// German and in English, for every layer that says it: the reader, the
// picture and the command-line tool must agree word for word.
#pragma once

#include <array>
#include <string>

#include "formula/fehlergrund.h"

namespace lumora::test {

struct Formelgrundfall {
  formula::Fehlergrund code;
  std::string eingabe;  // as typed, UTF-8
  std::string deutsch;
  std::string englisch;
};

inline const std::array<Formelgrundfall, formula::kFehlergruende - 1>& Formelgrundfaelle() {
  using formula::Fehlergrund;
  // clang-format off
  static const std::array<Formelgrundfall, formula::kFehlergruende - 1> faelle = {{
      {Fehlergrund::UngueltigeZeichenfolge, "X\xFF", "ungültige Zeichenfolge (Zeichen 2)",
       "invalid character sequence (character 2)"},
      {Fehlergrund::LeereFormel, "   ", "die Formel ist leer", "the formula is empty"},
      {Fehlergrund::FehlerhafteZahl, "1,2,3", "fehlerhafte Zahl „1,2,3“ (Zeichen 1)",
       "malformed number “1,2,3” (character 1)"},
      {Fehlergrund::UnbekannterName, "2e5", "unbekannter Name „e5“ (Zeichen 2)",
       "unknown name “e5” (character 2)"},
      {Fehlergrund::KlammerFehlt, "sin x", "nach „sin“ fehlt „(“ (Zeichen 4)",
       "“(” missing after “sin” (character 4)"},
      {Fehlergrund::UnerlaubtesZeichen, "\xCF\x80+\xE2\x82\xAC", "unerlaubtes Zeichen „€“ (Zeichen 3)",
       "character “€” not allowed (character 3)"},
      {Fehlergrund::OhneOeffnendeKlammer, "X)+1", "„)“ ohne öffnende Klammer (Zeichen 2)",
       "“)” without an opening bracket (character 2)"},
      {Fehlergrund::ZuTiefGeschachtelt, std::string(120, '(') + "X" + std::string(120, ')'),
       "zu tief geschachtelt (Zeichen 101)", "nested too deeply (character 101)"},
      {Fehlergrund::RechenzeichenFehlt, "2 3", "nach „2“ fehlt ein Rechenzeichen (Zeichen 3)",
       "operator missing after “2” (character 3)"},
      {Fehlergrund::NichtGeschlossen, "SIN(X", "„SIN(“ wird nicht geschlossen (Zeichen 1)",
       "“SIN(” is not closed (character 1)"},
      {Fehlergrund::SchliesstNicht, "|X)", "„)“ schließt nicht „|“ von Zeichen 1 (Zeichen 3)",
       "“)” does not close “|” from character 1 (character 3)"},
      {Fehlergrund::WertFehltVor, "*X", "vor „*“ fehlt ein Wert (Zeichen 1)",
       "value missing before “*” (character 1)"},
      {Fehlergrund::WertFehltNach, "X+", "nach „+“ fehlt ein Wert (Zeichen 3)",
       "value missing after “+” (character 3)"},
  }};
  // clang-format on
  return faelle;
}

}  // namespace lumora::test
