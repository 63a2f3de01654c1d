// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/formelgrund.h"

#include <QCoreApplication>

#include <string>

namespace lumora::plot {

const std::array<const char*, formula::kFehlergruende>& Grundvorlagen() {
  // The strings are marked for the catalogue and kept German here; the slot order must follow the
  // reason codes, with the empty slot 0 standing for no reason.
  static constexpr std::array<const char*, formula::kFehlergruende> vorlagen = {
      "",
      QT_TRANSLATE_NOOP("Lumora", "ungültige Zeichenfolge"),
      QT_TRANSLATE_NOOP("Lumora", "die Formel ist leer"),
      QT_TRANSLATE_NOOP("Lumora", "fehlerhafte Zahl „%1“"),
      QT_TRANSLATE_NOOP("Lumora", "unbekannter Name „%1“"),
      QT_TRANSLATE_NOOP("Lumora", "nach „%1“ fehlt „(“"),
      QT_TRANSLATE_NOOP("Lumora", "unerlaubtes Zeichen „%1“"),
      QT_TRANSLATE_NOOP("Lumora", "„%1“ ohne öffnende Klammer"),
      QT_TRANSLATE_NOOP("Lumora", "zu tief geschachtelt"),
      QT_TRANSLATE_NOOP("Lumora", "nach „%1“ fehlt ein Rechenzeichen"),
      QT_TRANSLATE_NOOP("Lumora", "„%1“ wird nicht geschlossen"),
      QT_TRANSLATE_NOOP("Lumora", "„%1“ schließt nicht „%2“ von Zeichen %3"),
      QT_TRANSLATE_NOOP("Lumora", "vor „%1“ fehlt ein Wert"),
      QT_TRANSLATE_NOOP("Lumora", "nach „%1“ fehlt ein Wert"),
  };
  return vorlagen;
}

const char* Stellenvorlage() { return QT_TRANSLATE_NOOP("Lumora", "(Zeichen %1)"); }

QString Formelgrund(const formula::Grundwerte& grund) {
  // No reason, no text, and no catalogue lookup.
  if (grund.code == formula::Fehlergrund::Keiner) return {};
  // The templates translated, then filled as the reader fills its German ones.
  std::array<std::string, formula::kFehlergruende> texte;
  formula::Grundsprache sprache{};
  for (std::size_t i = 1; i < texte.size(); ++i) {
    texte[i] = QCoreApplication::translate("Lumora", Grundvorlagen()[i]).toStdString();
    sprache.vorlagen[i] = texte[i];
  }
  // Same context as the reasons, so one catalogue covers both.
  const std::string stelle = QCoreApplication::translate("Lumora", Stellenvorlage()).toStdString();
  sprache.stelle = stelle;
  // Grundtext fills the reason's values into the translated template, as it would into the German
  // one.
  return QString::fromStdString(formula::Grundtext(grund, sprache));
}

}  // namespace lumora::plot
