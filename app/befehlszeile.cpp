// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/befehlszeile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

#include <QString>

#include "app/sprache.h"
#include "lumora/version.h"
#include "plot/bildexport.h"

namespace lumora::app {
namespace {

// Qt's command-line options that QApplication reads, in general and on X11:
// those that take a value ("-style fusion" or "-style=fusion") and switches.
constexpr auto kQtOptionenMitWert = std::to_array<std::string_view>(
    {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
     "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "name", "visual"});
// Qt switches that take no value; a switch written with "=", such as "-reverse=1", is refused as
// unknown further down.
constexpr auto kQtSchalter =
    std::to_array<std::string_view>({"reverse", "widgetcount", "nograb", "dograb", "testability"});

// Compares by content, since std::string_view's equality compares the characters and not the
// pointers.
template <std::size_t N>
bool Enthalten(const std::array<std::string_view, N>& liste, std::string_view name) {
  return std::find(liste.begin(), liste.end(), name) != liste.end();
}

// Opens every error line and the version text, whatever name the program was started under.
constexpr std::string_view kProgramm = "lumora-fassregel";

// The macro only marks the text for translation; it is translated when printed, in OhneFenster.
// Hilfetext returns a view of this whole literal, so its data() ends in the literal's terminating
// zero and can be handed on as a C string.
constexpr std::string_view kHilfe = QT_TRANSLATE_NOOP("Lumora",
                                                      R"(Aufruf: lumora-fassregel [OPTION …] [DATEI]
   oder: lumora-fassregel --export BILD [--skalierung F] [--einpassen] [DATEI]
   oder: lumora-fassregel --konvergenz DATEI

Öffnet das Lernmodul „Keplersche Fassregel“ in einem Fenster: Die Punkte A, B
und M werden mit der Maus gezogen; das Programm zeichnet die Parabel durch sie
und vergleicht die Fläche nach der Fassregel mit der exakten Fläche.
DATEI ist eine gespeicherte Konstruktion (*.fassregel); das Fenster zeigt sie
statt des Startbilds.

Optionen:
  -h, --help            diese Hilfe zeigen und beenden
      --version         Version und Lizenz zeigen und beenden
      --export BILD     kein Fenster öffnen, sondern das Bild in die Datei BILD
                        schreiben (826 × 661 Pixel, ohne Tabelle); die Endung
                        wählt das Format: .png, .svg oder .pdf
      --skalierung F    mit --export: die Auflösung F-fach, F von 1 bis 4
                        (Vorgabe 1, Komma oder Punkt), etwa 2 für 1652 × 1322
      --einpassen       mit --export: in der Ansicht „Fassregel an Funktionen“
                        den Ausschnitt an [a; b] und die Werte von f anpassen,
                        statt den Ausschnitt der Datei zu zeigen
      --konvergenz DATEI
                        kein Fenster öffnen, sondern für die Funktion der
                        Konstruktion DATEI die Konvergenztabelle ausgeben:
                        Fassregel, Trapez- und Mittelpunktregel für n = 1, 2,
                        4, …, 1024 mit Fehler und Verhältnis, durch Tabulatoren
                        getrennt, dazu Integral, Richardson-Schätzung und die
                        Ordnungen

Dazu nimmt das Programm die üblichen Optionen von Qt-Programmen an, etwa
-platform NAME, -display ANZEIGE und -style STIL. Der Export braucht keine
Anzeige.

Rückgabewert: 0 bei Erfolg, 2 bei einem fehlerhaften Aufruf, einer Datei, die
sich nicht lesen lässt (oder für --konvergenz keine Funktion enthält), oder
einem Bild, das sich nicht schreiben lässt; eine
Zeile auf der Fehlerausgabe sagt, was falsch ist. Ein vorhandenes Bild bleibt
dann unverändert.

Die Formelsprache des Programms lässt sich mit lumora-formel auf der
Kommandozeile ausprobieren. Ausführlich: man lumora-fassregel
)");

// Every argument named in an error goes through here, so the quotation marks can be translated
// along with the messages.
std::string InAnfuehrung(std::string_view text) {
  return Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "„%1“"), {text});
}

// All other fields keep their defaults; used for help and version, which end the parse at once.
Befehlszeile Nur(Befehlszeile::Aktion aktion) {
  Befehlszeile b;
  b.aktion = aktion;
  return b;
}

// OhneFenster prints the message with the program's name and returns kStatusFehlerhafterAufruf.
Befehlszeile Fehler(std::string meldung) {
  Befehlszeile b = Nur(Befehlszeile::Aktion::Fehler);
  b.meldung = std::move(meldung);
  return b;
}

// Our own options; each takes a value.
constexpr std::string_view kExport = "--export";
constexpr std::string_view kSkalierung = "--skalierung";
constexpr std::string_view kKonvergenz = "--konvergenz";
// A switch without a value.
constexpr std::string_view kEinpassen = "--einpassen";

// Which of our options a is, as "--name" or "--name=WERT".
std::optional<std::string_view> EigeneOption(std::string_view a) {
  // Cuts at the first '=', or keeps the whole argument when there is none: "--export=a.png" gives
  // "--export", while "--exportx" matches nothing and is later judged as a Qt option.
  const std::string_view name = a.substr(0, a.find('='));
  for (std::string_view eigene : {kExport, kSkalierung, kKonvergenz}) {
    if (name == eigene) return eigene;
  }
  return std::nullopt;
}

// The value of our option a, given as "--name=WERT" or as the next argument.
// Moves i past a value taken from the next argument.
std::optional<std::string> Optionswert(const std::vector<std::string>& argumente, std::size_t& i,
                                       std::string_view name) {
  const std::string_view a = argumente[i];
  // A longer argument whose part before '=' equals the name must be "--name=WERT", so the value
  // starts one past the name: "--skalierung=2" gives "2". "--export=" gives an empty value, which
  // the caller refuses.
  if (a.size() > name.size()) return std::string(a.substr(name.size() + 1));  // after "="
  if (i + 1 == argumente.size()) return std::nullopt;
  // The next argument is taken as the value even if it begins with '-': in "--export --help" the
  // picture's name is "--help".
  return argumente[++i];
}

std::string BildtypFehler(std::string_view bild) {
  return Befehlszeilenmeldung(
      QT_TRANSLATE_NOOP("Lumora", "unbekannter Bildtyp %1: der Name muss auf .png, .svg oder .pdf enden"),
      {InAnfuehrung(bild)});
}

// std::to_string always writes six decimals; trailing zeros and then a bare point are stripped, so
// 1 becomes "1.000000", then "1.", then "1", and 2.5 becomes "2.5".
std::string Zahl(double wert) {
  std::string text = std::to_string(wert);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// Reads the arguments after the program's name in order and stops at the first error or at help or
// version.
Befehlszeile BefehlszeileLesen(const std::vector<std::string>& argumente) {
  Befehlszeile ergebnis;
  // After "--", every argument is a file name, even one starting with '-'.
  bool optionenVorbei = false;
  bool skalierungGegeben = false;
  bool konvergenz = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string_view a = argumente[i];
    // A lone "-" is shorter than two characters and so counts as a file name, not as an option.
    if (optionenVorbei || a.size() < 2 || a[0] != '-') {
      // Refusing an empty argument keeps an empty datei meaning that no file was given.
      if (a.empty())
        return Fehler(
            Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "leeres Argument statt eines Dateinamens")));
      // Also catches a file given after "--konvergenz DATEI", which has already filled datei.
      if (!ergebnis.datei.empty())
        return Fehler(Befehlszeilenmeldung(
            QT_TRANSLATE_NOOP("Lumora", "unerwartetes Argument %1 (nur eine DATEI)"), {InAnfuehrung(a)}));
      ergebnis.datei = a;
      continue;
    }
    if (a == "--") {
      optionenVorbei = true;
      continue;
    }
    // Help and version win over everything after them; arguments before them have already passed
    // their checks.
    if (a == "--help" || a == "-h") return Nur(Befehlszeile::Aktion::Hilfe);
    if (a == "--version") return Nur(Befehlszeile::Aktion::Version);
    // Matched exactly: "--einpassen=x" is not this switch and ends up as an unknown option.
    if (a == kEinpassen) {
      if (ergebnis.einpassen)
        return Fehler(Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "die Option %1 ist doppelt angegeben"),
                                           {InAnfuehrung(a)}));
      ergebnis.einpassen = true;
      continue;
    }

    if (const auto eigene = EigeneOption(a)) {
      const std::string name(*eigene);
      const std::optional<std::string> wert = Optionswert(argumente, i, *eigene);
      if (!wert || wert->empty())
        return Fehler(Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "die Option %1 braucht einen Wert"),
                                           {InAnfuehrung(name)}));
      // Its value is the file, so it counts as the one DATEI: a file given before or after it is
      // an error.
      if (*eigene == kKonvergenz) {
        if (konvergenz)
          return Fehler(Befehlszeilenmeldung(
              QT_TRANSLATE_NOOP("Lumora", "die Option %1 ist doppelt angegeben"), {InAnfuehrung(name)}));
        if (!ergebnis.datei.empty())
          return Fehler(
              Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "unerwartetes Argument %1 (nur eine DATEI)"),
                                   {InAnfuehrung(ergebnis.datei)}));
        ergebnis.datei = *wert;
        konvergenz = true;
        continue;
      }
      // A repeated --export shows in the picture name already set; a repeated scale needs its own
      // flag, since the field alone cannot tell a given value from the default.
      const bool doppelt = *eigene == kExport ? !ergebnis.bild.empty() : skalierungGegeben;
      if (doppelt)
        return Fehler(Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "die Option %1 ist doppelt angegeben"),
                                           {InAnfuehrung(name)}));
      if (*eigene == kExport) {
        // The picture type is checked from the name here, before anything is drawn or written.
        if (!plot::BildtypFuer(QString::fromStdString(*wert))) return Fehler(BildtypFehler(*wert));
        ergebnis.bild = *wert;
      } else {
        const std::optional<double> f = SkalierungLesen(*wert);
        if (!f) {
          return Fehler(Befehlszeilenmeldung(
              QT_TRANSLATE_NOOP("Lumora", "die Skalierung %1 ist keine Zahl von %2 bis %3"),
              {InAnfuehrung(*wert), Zahl(plot::KleinsterFaktor), Zahl(plot::GroessterFaktor)}));
        }
        ergebnis.skalierung = *f;
        skalierungGegeben = true;
      }
      continue;
    }

    // Qt reads its options with one dash or two, a value after a blank or "=".
    std::string_view name = a.substr(a[1] == '-' ? 2 : 1);
    const auto gleich = name.find('=');
    const bool wertAngehaengt = gleich != std::string_view::npos;
    name = name.substr(0, gleich);
    const bool mitWert = Enthalten(kQtOptionenMitWert, name);
    // Unknown when the name is neither a Qt option with a value nor a Qt switch, or when it is a
    // switch given a value with '='.
    if (!mitWert && (wertAngehaengt || !Enthalten(kQtSchalter, name))) {
      return Fehler(
          Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "unbekannte Option %1"), {InAnfuehrung(a)}));
    }
    // The value in the next argument is skipped unchecked, so in "-style fusion" the word "fusion"
    // is not taken for the DATEI.
    if (mitWert && !wertAngehaengt) {
      if (i + 1 == argumente.size()) {
        return Fehler(Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "die Option %1 braucht einen Wert"),
                                           {InAnfuehrung(a)}));
      }
      ++i;
    }
  }
  // These pairings are checked after the loop, so the order of the options on the line does not
  // matter.
  if (skalierungGegeben && ergebnis.bild.empty()) {
    return Fehler(Befehlszeilenmeldung(
        QT_TRANSLATE_NOOP("Lumora", "die Option „--skalierung“ gilt nur zusammen mit „--export“")));
  }
  if (ergebnis.einpassen && ergebnis.bild.empty()) {
    return Fehler(Befehlszeilenmeldung(
        QT_TRANSLATE_NOOP("Lumora", "die Option „--einpassen“ gilt nur zusammen mit „--export“")));
  }
  if (konvergenz && !ergebnis.bild.empty()) {
    return Fehler(Befehlszeilenmeldung(
        QT_TRANSLATE_NOOP("Lumora", "die Optionen „--konvergenz“ und „--export“ schließen einander aus")));
  }
  // Export comes second, but the check above has already refused it together with --konvergenz;
  // without either the action keeps its default.
  if (konvergenz) ergebnis.aktion = Befehlszeile::Aktion::Konvergenz;
  if (!ergebnis.bild.empty()) ergebnis.aktion = Befehlszeile::Aktion::Export;
  return ergebnis;
}

// Accepts a comma as the decimal mark: "1,5" is read as 1.5.
std::optional<double> SkalierungLesen(std::string_view text) {
  std::string zahl(text);
  std::replace(zahl.begin(), zahl.end(), ',', '.');
  // Plain decimal digits only: from_chars would also take "inf", "nan" and
  // hexadecimal forms, which no user means here.
  const bool nurZiffern = !zahl.empty() && std::all_of(zahl.begin(), zahl.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.';
  });
  // A lone "." passes this check but is refused by from_chars below.
  if (!nurZiffern) return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] =
      std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::fixed);
  // A second point, as in "1.2.3", stops from_chars early and leaves ende short of the end, so the
  // whole text is refused.
  if (fehler != std::errc{} || ende != zahl.data() + zahl.size()) return std::nullopt;
  // The bounds are inclusive; "0,5" is a plain number but lies below the smallest factor and is
  // refused.
  if (!(wert >= plot::KleinsterFaktor && wert <= plot::GroessterFaktor)) return std::nullopt;
  return wert;
}

// argv[0] is the program's own name and is left out.
Befehlszeile BefehlszeileLesen(int argc, const char* const* argv) {
  std::vector<std::string> argumente;
  for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i]);
  return BefehlszeileLesen(argumente);
}

std::string_view Hilfetext() { return kHilfe; }

std::string Versionstext() {
  return std::string(kProgramm) + " " + Version +
         "\n"
         "Copyright © 2026 Die Lumora-Entwickler\n"
         "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
         "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
         "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";
}

// nullopt tells the caller to go on with the window, the export or the convergence table; any
// other value is the status to exit with after the text written here.
std::optional<int> OhneFenster(const Befehlszeile& aufruf, std::ostream& aus, std::ostream& fehler) {
  switch (aufruf.aktion) {
    case Befehlszeile::Aktion::Fenster:
    case Befehlszeile::Aktion::Export:
    case Befehlszeile::Aktion::Konvergenz:
      return std::nullopt;
    case Befehlszeile::Aktion::Hilfe:
      // Only here is the help text translated into the current language.
      aus << Befehlszeilentext(Hilfetext().data()).toStdString() << std::flush;
      return 0;
    case Befehlszeile::Aktion::Version:
      aus << Versionstext() << std::flush;
      return 0;
    case Befehlszeile::Aktion::Fehler:
      // The line reads as the program's name, a colon, the message and a pointer to "--help".
      fehler << kProgramm << ": " << aufruf.meldung
             << Befehlszeilentext(QT_TRANSLATE_NOOP("Lumora", " (siehe ")).toStdString() << kProgramm
             << " --help)" << std::endl;
      return kStatusFehlerhafterAufruf;
  }
  // Reached only with a value outside the enum's named cases.
  return kStatusFehlerhafterAufruf;
}

// For failures after a successful parse, such as an unreadable file; same prefix and status as a
// bad call, but without the pointer to the help.
int Fehlschlag(const std::string& meldung, std::ostream& fehler) {
  fehler << kProgramm << ": " << meldung << std::endl;
  return kStatusFehlerhafterAufruf;
}

}  // namespace lumora::app
