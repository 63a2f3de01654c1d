// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a construction file: Qt's JSON parser for the syntax (it refuses
// invalid UTF-8, NaN, Infinity, numbers beyond a double and nesting deeper
// than 1024), then "format" and "version", then every key of the table for
// its type and range. The first fault ends the reading with its message;
// a construction is returned only when every key present is sound.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "datei/konstruktion.h"
#include "datei/schluessel.h"

namespace lumora::datei {
namespace {

using namespace intern;

// Qt's parse errors in German, indexed by QJsonParseError::ParseError.
constexpr std::array<const char*, 15> Syntaxfehler{
    QT_TRANSLATE_NOOP("Lumora", "kein Fehler"),
    QT_TRANSLATE_NOOP("Lumora", "ein Objekt ist nicht abgeschlossen (fehlt „}“?)"),
    QT_TRANSLATE_NOOP("Lumora", "nach einem Schlüssel fehlt „:“"),
    QT_TRANSLATE_NOOP("Lumora", "eine Liste ist nicht abgeschlossen (fehlt „]“?)"),
    QT_TRANSLATE_NOOP("Lumora", "zwischen zwei Werten fehlt „,“"),
    QT_TRANSLATE_NOOP("Lumora", "ungültiger Wert"),
    QT_TRANSLATE_NOOP("Lumora", "die Datei endet mitten in einer Zahl"),
    QT_TRANSLATE_NOOP(
        "Lumora",
        "ungültiger Wert oder ungültige Zahl (NaN, Infinity und zu große Zahlen gibt es in JSON nicht)"),
    QT_TRANSLATE_NOOP("Lumora", "ungültiges Escape-Zeichen in einem Text"),
    QT_TRANSLATE_NOOP("Lumora", "ungültiges UTF-8 in einem Text"),
    QT_TRANSLATE_NOOP("Lumora", "ein Text ist nicht abgeschlossen (fehlt „\"“?)"),
    QT_TRANSLATE_NOOP("Lumora", "ein Objekt wird erwartet"),
    QT_TRANSLATE_NOOP("Lumora", "zu tief verschachtelt"),
    QT_TRANSLATE_NOOP("Lumora", "das Dokument ist zu groß"),
    QT_TRANSLATE_NOOP("Lumora", "nach dem Ende des Objekts folgen weitere Zeichen"),
};
// The build stops if the table no longer has one entry for each error code from NoError through
// GarbageAtEnd, because Syntaxfehler.at() is indexed by that code.
static_assert(QJsonParseError::GarbageAtEnd + 1 == Syntaxfehler.size());

// Longest piece of a found text quoted in a message.
constexpr qsizetype Zitatlaenge = 40;

// Builds a failed result: no construction, only the message.
Leseergebnis Fehler(QString text) { return {std::nullopt, std::move(text)}; }

QString ZuGross() {
  // The bound is 1 << 20 bytes, so the shift by 20 gives the 1 shown as MiB.
  return QCoreApplication::translate("Lumora", "Die Datei ist zu groß (höchstens %1 MiB).")
      .arg(HoechsteDateigroesse >> 20);
}

// Line and column, both from 1, of a byte offset; the column counts
// characters, so a UTF-8 sequence is one column.
std::pair<qsizetype, qsizetype> Stelle(const QByteArray& daten, qsizetype offset) {
  // The offset is clamped to [0, size], so the loop below never reads outside daten, whatever
  // offset the parser reports.
  const qsizetype ende = std::clamp<qsizetype>(offset, 0, daten.size());
  qsizetype zeile = 1;
  qsizetype spalte = 1;
  for (qsizetype i = 0; i < ende; ++i) {
    const auto byte = static_cast<unsigned char>(daten[i]);
    if (byte == '\n') {
      ++zeile;
      spalte = 1;
    } else if ((byte & 0xC0U) != 0x80U) {
      ++spalte;
    }
  }
  return {zeile, spalte};
}

// What was found where another value was expected, for a message.
QString Beschreibung(const QJsonValue& wert) {
  switch (wert.type()) {
    case QJsonValue::Null:
      return QStringLiteral("null");
    case QJsonValue::Bool:
      return wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
      return QCoreApplication::translate("Lumora", "die Zahl ") + Zahltext(wert.toDouble());
    case QJsonValue::String: {
      // A text is first made one line, then cut to 40 units with an ellipsis after it, so a long
      // or multi-line value cannot swamp the message.
      QString text = Einzeilig(wert.toString());
      if (text.size() > Zitatlaenge) text = text.left(Zitatlaenge) + QStringLiteral("…");
      return QCoreApplication::translate("Lumora", "der Text ") + InAnfuehrung(text);
    }
    case QJsonValue::Array: {
      // A list is described by its number of entries, not by its contents.
      const qsizetype n = wert.toArray().size();
      if (n == 0) return QCoreApplication::translate("Lumora", "eine leere Liste");
      if (n == 1) return QCoreApplication::translate("Lumora", "eine Liste mit einem Eintrag");
      return QCoreApplication::translate("Lumora", "eine Liste mit %1 Einträgen").arg(n);
    }
    case QJsonValue::Object:
      return QCoreApplication::translate("Lumora", "ein Objekt");
    // Undefined leaves the switch and ends up as "nichts".
    case QJsonValue::Undefined:
      break;
  }
  return QCoreApplication::translate("Lumora", "nichts");
}

// For "funktion": 3 this gives: Schlüssel „funktion“: erwartet wird ein Text, gefunden die Zahl 3.
QString Erwartet(const char* name, const QString& erwartet, const QJsonValue& gefunden) {
  return Schluesseltext(name) + QCoreApplication::translate("Lumora", ": erwartet wird %1, gefunden %2.")
                                    .arg(erwartet, Beschreibung(gefunden));
}

// A missing key and a wrong value get separate messages. A value that is not a string becomes an
// empty text through toString, so it never equals the format name.
std::optional<QString> FormatPruefen(const QJsonObject& objekt) {
  const QString erwartet = QString::fromUtf8(Formatname);
  const QJsonValue wert = objekt.value(QLatin1StringView("format"));
  if (wert.isUndefined()) {
    return Schluesseltext("format") +
           QCoreApplication::translate("Lumora", " fehlt; das ist keine Lumora-Konstruktion.");
  }
  if (wert.toString() != erwartet) {
    return Schluesseltext("format") +
           QCoreApplication::translate("Lumora",
                                       ": erwartet wird %1, gefunden %2; das ist keine Lumora-Konstruktion.")
               .arg(InAnfuehrung(erwartet), Beschreibung(wert));
  }
  return std::nullopt;
}

std::optional<QString> VersionPruefen(const QJsonObject& objekt) {
  const QJsonValue wert = objekt.value(QLatin1StringView("version"));
  if (wert.isUndefined()) return Schluesseltext("version") + QCoreApplication::translate("Lumora", " fehlt.");
  const double version = wert.toDouble();
  // isDouble is tested before the value is used. So true, "1", 1.5 and 0 all get the message for
  // "eine ganze Zahl ab 1".
  if (!wert.isDouble() || version < 1 || version != std::trunc(version)) {
    return Erwartet("version", QCoreApplication::translate("Lumora", "eine ganze Zahl ab 1"), wert);
  }
  // A whole number above Formatversion, such as 2, is refused with a message about a newer program
  // rather than as a bad value.
  if (version > Formatversion) {
    return Schluesseltext("version") +
           QStringLiteral(
               ": %1 ist neuer als dieses Programm (Version %2); die Datei braucht ein neueres Lumora.")
               .arg(Zahltext(version))
               .arg(Formatversion);
  }
  return std::nullopt;
}

std::optional<QString> PunktLesen(const char* name, const QJsonValue& wert, Koordinaten& punkt) {
  // Both numbers are checked before punkt is assigned, so the construction is untouched when the
  // pair is bad. The range is left to WertPruefen.
  const QJsonArray paar = wert.toArray();
  if (!wert.isArray() || paar.size() != 2)
    return Erwartet(name, QCoreApplication::translate("Lumora", "ein Zahlenpaar [x, y]"), wert);
  for (const qsizetype i : {0, 1}) {
    if (!paar[i].isDouble()) {
      return Schluesseltext(name) +
             QCoreApplication::translate("Lumora", ": %1 muss eine Zahl sein, gefunden %2.")
                 .arg(i == 0 ? QStringLiteral("x") : QStringLiteral("y"), Beschreibung(paar[i]));
    }
  }
  punkt = {paar[0].toDouble(), paar[1].toDouble()};
  return std::nullopt;
}

// Four numbers; whether they make a view is WertPruefen's.
std::optional<QString> AusschnittLesen(const char* name, const QJsonValue& wert,
                                       std::optional<model::Ausschnitt>& ausschnitt) {
  // The numbers are kept in file order: xmin, xmax, ymin, ymax. As with a point, nothing is
  // assigned until all four are numbers.
  const QJsonArray zahlen = wert.toArray();
  if (!wert.isArray() || zahlen.size() != 4)
    return Erwartet(name, QCoreApplication::translate("Lumora", "vier Zahlen [xmin, xmax, ymin, ymax]"),
                    wert);
  for (const auto& zahl : zahlen) {
    if (!zahl.isDouble()) {
      return Schluesseltext(name) +
             QCoreApplication::translate("Lumora", ": Jeder Wert muss eine Zahl sein, gefunden %1.")
                 .arg(Beschreibung(zahl));
    }
  }
  ausschnitt = model::Ausschnitt{zahlen[0].toDouble(), zahlen[1].toDouble(), zahlen[2].toDouble(),
                                 zahlen[3].toDouble()};
  return std::nullopt;
}

// Converts one present key's value into k, if its type is right; the range
// is WertPruefen's, except for integers, which are tested before they are
// converted.
std::optional<QString> WertLesen(const Schluessel& s, const QJsonValue& wert, Konstruktion& k) {
  return std::visit(
      Ueberladen{
          [&](Koordinaten Konstruktion::*feld) { return PunktLesen(s.name, wert, k.*feld); },
          [&](QString Konstruktion::*feld) -> std::optional<QString> {
            if (!wert.isString())
              return Erwartet(s.name, QCoreApplication::translate("Lumora", "ein Text"), wert);
            k.*feld = wert.toString();
            return std::nullopt;
          },
          [&](int Konstruktion::*feld) -> std::optional<QString> {
            // The value is tested as a double before the cast, so 1e300 or 2.5 never reaches an
            // int. A wrong type is described as well: "3" gives gefunden der Text „3“.
            if (!wert.isDouble() || !GanzeZahlIn(wert.toDouble(), s.min, s.max)) {
              return GanzzahlFehler(s, Beschreibung(wert));
            }
            k.*feld = static_cast<int>(wert.toDouble());
            return std::nullopt;
          },
          [&](bool Konstruktion::*feld) -> std::optional<QString> {
            if (!wert.isBool())
              return Erwartet(s.name, QCoreApplication::translate("Lumora", "true oder false"), wert);
            k.*feld = wert.toBool();
            return std::nullopt;
          },
          [&](BewegterPunkt Konstruktion::*feld) -> std::optional<QString> {
            // Only an exact string match with a name in Punktnamen is accepted, and its position
            // becomes the enum value: "B" is 1, which is BewegterPunkt::B. Lowercase "b" and
            // non-strings are refused.
            const QString name = wert.toString();
            for (std::size_t i = 0; i < Punktnamen.size(); ++i) {
              if (wert.isString() && name == QLatin1StringView(Punktnamen[i])) {
                k.*feld = static_cast<BewegterPunkt>(i);
                return std::nullopt;
              }
            }
            return Erwartet(s.name, QCoreApplication::translate("Lumora", "„A“, „B“ oder „C“"), wert);
          },
          [&](std::optional<model::Ausschnitt> Konstruktion::*feld) {
            return AusschnittLesen(s.name, wert, k.*feld);
          },
      },
      s.feld);
}

}  // namespace

Leseergebnis KonstruktionLesen(const QByteArray& daten) {
  // The size bound is also tested here, so callers that pass bytes directly are held to the same
  // limit as KonstruktionLaden.
  if (daten.size() > HoechsteDateigroesse) return Fehler(ZuGross());
  // Whitespace alone counts as an empty file, not as a JSON syntax error.
  if (daten.trimmed().isEmpty()) return Fehler(QCoreApplication::translate("Lumora", "Die Datei ist leer."));

  QJsonParseError syntax{};
  const QJsonDocument dokument = QJsonDocument::fromJson(daten, &syntax);
  // The parser's byte offset is turned into a line and column, and the error code is turned into
  // its German phrase through the table.
  if (syntax.error != QJsonParseError::NoError) {
    const auto [zeile, spalte] = Stelle(daten, syntax.offset);
    return Fehler(QCoreApplication::translate("Lumora", "Kein gültiges JSON in Zeile %1, Spalte %2: %3.")
                      .arg(zeile)
                      .arg(spalte)
                      .arg(QCoreApplication::translate(
                          "Lumora", Syntaxfehler.at(static_cast<std::size_t>(syntax.error)))));
  }
  // A top-level array is valid JSON, but it is still refused here.
  if (!dokument.isObject())
    return Fehler(QCoreApplication::translate("Lumora", "Die Datei enthält kein JSON-Objekt { … }."));

  const QJsonObject objekt = dokument.object();
  // The format is tested before the version, so a foreign JSON file is reported as not a Lumora
  // construction rather than for its version.
  if (auto fehler = FormatPruefen(objekt)) return Fehler(*fehler);
  if (auto fehler = VersionPruefen(objekt)) return Fehler(*fehler);

  // Starts from the start values, which every key absent from the file keeps. Keys that are not in
  // the table are never looked at.
  Konstruktion k;
  for (const auto& s : Schluesselliste) {
    const QJsonValue wert = objekt.value(QLatin1StringView(s.name));
    if (wert.isUndefined()) continue;
    if (auto fehler = WertLesen(s, wert, k)) return Fehler(*fehler);
    // Each key is checked right after it is read, while k holds that key's new value. So the
    // reported fault is the first one in table order.
    if (auto fehler = WertPruefen(s, k)) return Fehler(*fehler);
  }
  return {k, {}};
}

Leseergebnis KonstruktionLaden(const QString& pfad) {
  const QFileInfo info(pfad);
  // Messages use only the file name, made one line. If the path has no file name part, the whole
  // path is used instead.
  const QString name = Einzeilig(info.fileName().isEmpty() ? pfad : info.fileName());
  const auto fehler = [&](const QString& text) { return Fehler(name + QStringLiteral(": ") + text); };

  // These states are tested before opening, so that each gets its own message instead of a general
  // failure to open.
  if (!info.exists()) return fehler(QCoreApplication::translate("Lumora", "Die Datei gibt es nicht."));
  if (info.isDir()) return fehler(QCoreApplication::translate("Lumora", "Das ist ein Ordner, keine Datei."));
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) {
    // When opening fails, a file that cannot be read is reported as a missing permission, and any
    // other failure as a file that will not open.
    return fehler(info.isReadable()
                      ? QCoreApplication::translate("Lumora", "Die Datei lässt sich nicht öffnen.")
                      : QCoreApplication::translate("Lumora", "Keine Berechtigung, die Datei zu lesen."));
  }
  // One byte more than allowed tells a file that is too large, also where
  // the size is not known in advance (a pipe, a device).
  const QByteArray daten = datei.read(HoechsteDateigroesse + 1);
  if (datei.error() != QFileDevice::NoError)
    return fehler(QCoreApplication::translate("Lumora", "Die Datei lässt sich nicht lesen."));
  if (daten.size() > HoechsteDateigroesse) return fehler(ZuGross());

  Leseergebnis ergebnis = KonstruktionLesen(daten);
  // The file name is put in front only on failure, so every message from this function starts with
  // it.
  if (!ergebnis.konstruktion) ergebnis.fehler = name + QStringLiteral(": ") + ergebnis.fehler;
  return ergebnis;
}

}  // namespace lumora::datei
