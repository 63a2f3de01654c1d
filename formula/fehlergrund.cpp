// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/fehlergrund.h"

#include <string>

namespace lumora::formula {

const Grundsprache& DeutscheGruende() {
  // The entries follow the order of Fehlergrund, because Grundtext indexes them by the enum's
  // value. The first entry, for Keiner, is never read, since Grundtext returns early for it.
  static const Grundsprache deutsch{{
                                        "",
                                        "ungültige Zeichenfolge",
                                        "die Formel ist leer",
                                        "fehlerhafte Zahl „%1“",
                                        "unbekannter Name „%1“",
                                        "nach „%1“ fehlt „(“",
                                        "unerlaubtes Zeichen „%1“",
                                        "„%1“ ohne öffnende Klammer",
                                        "zu tief geschachtelt",
                                        "nach „%1“ fehlt ein Rechenzeichen",
                                        "„%1“ wird nicht geschlossen",
                                        "„%1“ schließt nicht „%2“ von Zeichen %3",
                                        "vor „%1“ fehlt ein Wert",
                                        "nach „%1“ fehlt ein Wert",
                                    },
                                    "(Zeichen %1)"};
  return deutsch;
}

std::string Einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
  std::string ergebnis;
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    // Only one digit after "%" counts, so "%12" becomes value 1 followed by "2". A "%" with no
    // digit, or a number above the count of values, is copied unchanged.
    const std::size_t nummer =
        vorlage[i] == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9'
            ? static_cast<std::size_t>(vorlage[i + 1] - '0')
            : 0;
    if (nummer >= 1 && nummer <= werte.size()) {
      // The value is appended without being scanned again, and ++i skips the digit. For example,
      // "nach „%1“ fehlt ein Wert" with {"3"} becomes "nach „3“ fehlt ein Wert".
      ergebnis += *(werte.begin() + (nummer - 1));
      ++i;
    } else {
      ergebnis += vorlage[i];
    }
  }
  return ergebnis;
}

std::string Grundtext(const Grundwerte& grund, const Grundsprache& sprache) {
  if (grund.code == Fehlergrund::Keiner) {
    return {};
  }
  const std::string andereStelle = std::to_string(grund.andereStelle);
  // Every template receives all three values, in the order text, anderer, andereStelle.
  // Placeholders the template lacks simply leave their values unused.
  std::string text = Einsetzen(sprache.vorlagen[static_cast<std::size_t>(grund.code)],
                               {grund.text, grund.anderer, andereStelle});
  // A place of 7 appends " (Zeichen 7)". A place of 0 or below appends nothing.
  if (grund.zeichen > 0) {
    text += ' ';
    text += Einsetzen(sprache.stelle, {std::to_string(grund.zeichen)});
  }
  return text;
}

}  // namespace lumora::formula
