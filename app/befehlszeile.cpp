// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/befehlszeile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lumora/version.h"

namespace lumora::app {
namespace {

// Qt's command-line options that QApplication reads, in general and on X11:
// those that take a value ("-style fusion" or "-style=fusion") and switches.
constexpr auto kQtOptionenMitWert = std::to_array<std::string_view>(
    {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
     "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "name", "visual"});
constexpr auto kQtSchalter =
    std::to_array<std::string_view>({"reverse", "widgetcount", "nograb", "dograb", "testability"});

template <std::size_t N>
bool Enthalten(const std::array<std::string_view, N>& liste, std::string_view name) {
  return std::find(liste.begin(), liste.end(), name) != liste.end();
}

constexpr std::string_view kProgramm = "lumora-fassregel";

constexpr std::string_view kHilfe =
    R"(Aufruf: lumora-fassregel [OPTION …]

Öffnet das Lernmodul „Keplersche Fassregel“ in einem Fenster: Die Punkte A, B
und M werden mit der Maus gezogen; das Programm zeichnet die Parabel durch sie
und vergleicht die Fläche nach der Fassregel mit der exakten Fläche.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
      --version  Version und Lizenz zeigen und beenden

Dazu nimmt das Programm die üblichen Optionen von Qt-Programmen an, etwa
-platform NAME, -display ANZEIGE und -style STIL.

Rückgabewert: 0 bei Erfolg, 2 bei einem fehlerhaften Aufruf.

Die Formelsprache des Programms lässt sich mit lumora-formel auf der
Kommandozeile ausprobieren. Ausführlich: man lumora-fassregel
)";

std::string InAnfuehrung(std::string_view text) { return "„" + std::string(text) + "“"; }

Befehlszeile Fehler(std::string meldung) { return {Befehlszeile::Aktion::Fehler, std::move(meldung)}; }

}  // namespace

Befehlszeile BefehlszeileLesen(const std::vector<std::string>& argumente) {
  bool optionenVorbei = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string_view a = argumente[i];
    if (optionenVorbei || a.size() < 2 || a[0] != '-') {
      return Fehler("unerwartetes Argument " + InAnfuehrung(a));
    }
    if (a == "--") {
      optionenVorbei = true;
      continue;
    }
    if (a == "--help" || a == "-h") return {Befehlszeile::Aktion::Hilfe, {}};
    if (a == "--version") return {Befehlszeile::Aktion::Version, {}};

    // Qt reads its options with one dash or two, a value after a blank or "=".
    std::string_view name = a.substr(a[1] == '-' ? 2 : 1);
    const auto gleich = name.find('=');
    const bool wertAngehaengt = gleich != std::string_view::npos;
    name = name.substr(0, gleich);
    const bool mitWert = Enthalten(kQtOptionenMitWert, name);
    if (!mitWert && (wertAngehaengt || !Enthalten(kQtSchalter, name))) {
      return Fehler("unbekannte Option " + InAnfuehrung(a));
    }
    if (mitWert && !wertAngehaengt) {
      if (i + 1 == argumente.size()) {
        return Fehler("die Option " + InAnfuehrung(a) + " braucht einen Wert");
      }
      ++i;
    }
  }
  return {};
}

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

std::optional<int> OhneFenster(const Befehlszeile& aufruf, std::ostream& aus, std::ostream& fehler) {
  switch (aufruf.aktion) {
    case Befehlszeile::Aktion::Fenster:
      return std::nullopt;
    case Befehlszeile::Aktion::Hilfe:
      aus << Hilfetext() << std::flush;
      return 0;
    case Befehlszeile::Aktion::Version:
      aus << Versionstext() << std::flush;
      return 0;
    case Befehlszeile::Aktion::Fehler:
      fehler << kProgramm << ": " << aufruf.meldung << " (siehe " << kProgramm << " --help)" << std::endl;
      return kStatusFehlerhafterAufruf;
  }
  return kStatusFehlerhafterAufruf;
}

}  // namespace lumora::app
