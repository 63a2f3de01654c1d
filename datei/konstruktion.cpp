// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a construction's values and the pieces of text every message
// of this layer is built from.
#include "datei/konstruktion.h"

#include <QChar>
#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "datei/schluessel.h"

namespace lumora::datei {
namespace intern {

// Puts the German opening mark „ before the text and the closing mark “ after it, and leaves any
// quotation marks inside the text as they are.
QString InAnfuehrung(const QString& text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

QString Schluesseltext(const char* name) {
  // The word and its trailing space are translated as one piece and the key name is read as UTF-8,
  // so the key "A" gives Schlüssel „A“.
  return QCoreApplication::translate("Lumora", "Schlüssel ") + InAnfuehrung(QString::fromUtf8(name));
}

QString Zahltext(double wert) {
  // NaN and the infinities are handled first, so the user sees these words and never the number
  // formatter's own spelling of them.
  if (std::isnan(wert)) return QStringLiteral("NaN");
  if (std::isinf(wert))
    return wert > 0 ? QCoreApplication::translate("Lumora", "unendlich")
                    : QCoreApplication::translate("Lumora", "-unendlich");
  // Whole numbers in full (1000000, not 1e+06), as a user types them.
  if (wert == std::trunc(wert) && std::abs(wert) < 1e15) {
    // The 1e15 bound keeps the value far inside qint64, so the cast is exact: 2.0 gives "2" and
    // 1000000.0 gives "1000000".
    return QString::number(static_cast<qint64>(wert));
  }
  // Every other value is written in its shortest form that reads back to the same double, with the
  // point turned into a comma: -3.64 gives "-3,64".
  return QString::number(wert, 'g', QLocale::FloatingPointShortest)
      .replace(QLatin1Char('.'), QLatin1Char(','));
}

// The text is taken by value, so the caller's string is untouched; only its copy is changed, one
// UTF-16 unit at a time.
QString Einzeilig(QString text) {
  for (QChar& c : text) {
    switch (c.category()) {
      case QChar::Other_Control:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        // The length stays the same. A "\n" in a file name or a quoted text becomes U+FFFD, so the
        // message cannot break across lines.
        c = QChar::ReplacementCharacter;
        break;
      default:
        break;
    }
  }
  return text;
}

// Every comparison with NaN is false, so NaN fails the first test. With the range 1 to 50, the
// value 51 fails the bound and 2.5 fails the trunc test.
bool GanzeZahlIn(double v, int min, int max) { return v >= min && v <= max && v == std::trunc(v); }

QString GanzzahlFehler(const Schluessel& s, const QString& gefunden) {
  // For verzoegerung at 51 this gives: Schlüssel „verzoegerung“: erwartet wird eine ganze Zahl von
  // 1 bis 50, gefunden die Zahl 51.
  return Schluesseltext(s.name) +
         QCoreApplication::translate("Lumora", ": erwartet wird eine ganze Zahl von %1 bis %2, gefunden %3.")
             .arg(s.min)
             .arg(s.max)
             .arg(gefunden);
}

namespace {

std::optional<QString> KoordinatenPruefen(const char* name, const Koordinaten& p) {
  // The axes are tested x first, then y. Only the first coordinate out of range is reported, so y
  // is not looked at when x already fails.
  for (const auto& [achse, wert] : {std::pair{"x", p.x}, std::pair{"y", p.y}}) {
    if (!(std::abs(wert) <= Koordinatengrenze)) {  // also refuses NaN
      return Schluesseltext(name) +
             QCoreApplication::translate("Lumora", ": %1 = %2 liegt nicht zwischen %3 und %4.")
                 .arg(QLatin1String(achse), Zahltext(wert), Zahltext(-Koordinatengrenze),
                      Zahltext(Koordinatengrenze));
    }
  }
  return std::nullopt;
}

std::optional<QString> AusschnittPruefen(const char* name, const std::optional<model::Ausschnitt>& a) {
  // An absent view means the standard frame and needs no test. Only a view that is set must pass
  // model::GueltigerAusschnitt.
  if (!a || model::GueltigerAusschnitt(*a)) return std::nullopt;
  return Schluesseltext(name) +
         QStringLiteral(
             ": [%1, %2, %3, %4] ist kein Ausschnitt; verlangt sind xmin < xmax und ymin < ymax, "
             "jede Zahl zwischen %5 und %6, jede Spanne mindestens %7.")
             .arg(Zahltext(a->xmin), Zahltext(a->xmax), Zahltext(a->ymin), Zahltext(a->ymax),
                  Zahltext(-model::Ausschnittgrenze), Zahltext(model::Ausschnittgrenze),
                  Zahltext(model::KleinsteSpanne));
}

std::optional<QString> FunktionPruefen(const char* name, const QString& text) {
  // size() counts UTF-16 units, the same measure as the line edit's maximum length.
  if (text.size() > FunktionHoechstlaenge) {
    return Schluesseltext(name) +
           QCoreApplication::translate("Lumora", ": Der Text ist mit %1 Zeichen zu lang (höchstens %2).")
               .arg(text.size())
               .arg(FunktionHoechstlaenge);
  }
  return std::nullopt;
}

}  // namespace

bool Geschrieben(const Schluessel& s, const Konstruktion& k) {
  // Only two kinds of key can be left out. The optional view is written only when it is set, and a
  // switch marked nurWennAn only when it is on. So gleicheEinheiten = false is not written, but
  // achsenbeschriftung = false is.
  if (const auto* optional = std::get_if<std::optional<model::Ausschnitt> Konstruktion::*>(&s.feld))
    return (k.**optional).has_value();
  if (const auto* schalter = std::get_if<bool Konstruktion::*>(&s.feld)) return !s.nurWennAn || k.**schalter;
  return true;
}

std::optional<QString> WertPruefen(const Schluessel& s, const Konstruktion& k) {
  // The type of the member pointer held in s.feld picks the lambda, so each kind of value is
  // tested only against the range that fits it.
  return std::visit(Ueberladen{
                        [&](Koordinaten Konstruktion::*feld) { return KoordinatenPruefen(s.name, k.*feld); },
                        [&](QString Konstruktion::*feld) { return FunktionPruefen(s.name, k.*feld); },
                        [&](int Konstruktion::*feld) -> std::optional<QString> {
                          if (GanzeZahlIn(k.*feld, s.min, s.max)) return std::nullopt;
                          return GanzzahlFehler(
                              s, QCoreApplication::translate("Lumora", "die Zahl ") + Zahltext(k.*feld));
                        },
                        [](bool Konstruktion::*) -> std::optional<QString> { return std::nullopt; },
                        [&](BewegterPunkt Konstruktion::*feld) -> std::optional<QString> {
                          // Any value outside the enum's three members maps to an index outside 0
                          // to 2 and is refused.
                          const auto index = static_cast<int>(k.*feld);
                          if (index >= 0 && index < static_cast<int>(Punktnamen.size())) return std::nullopt;
                          return Schluesseltext(s.name) +
                                 QCoreApplication::translate("Lumora", ": Kein Punkt A, B oder C.");
                        },
                        [&](std::optional<model::Ausschnitt> Konstruktion::*feld) {
                          return AusschnittPruefen(s.name, k.*feld);
                        },
                    },
                    s.feld);
}

}  // namespace intern

std::optional<QString> KonstruktionPruefen(const Konstruktion& k) {
  // The keys are tested in table order and the first fault wins. If A and teilintervalle are both
  // out of range, the message names A.
  for (const auto& s : intern::Schluesselliste) {
    if (auto fehler = intern::WertPruefen(s, k)) return fehler;
  }
  return std::nullopt;
}

}  // namespace lumora::datei
