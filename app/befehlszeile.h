// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of lumora-fassregel. It is read before any Qt application
// object exists, so that --help, --version and a malformed call work without
// a display. Qt's own options (-platform, -display, -style=…) are let through
// with their values; QApplication takes them from argv afterwards.
//
//   lumora-fassregel [DATEI]                                   the window
//   lumora-fassregel --export BILD [--skalierung F] [--einpassen] [DATEI]
//                                                              the picture only
//   lumora-fassregel --konvergenz DATEI                        the convergence table
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::app {

// Exit status of a malformed call, as lumora-formel uses it.
inline constexpr int kStatusFehlerhafterAufruf = 2;

struct Befehlszeile {
  enum class Aktion { Fenster, Export, Konvergenz, Hilfe, Version, Fehler };
  Aktion aktion = Aktion::Fenster;
  std::string meldung;     // what is wrong, one German line, for Aktion::Fehler
  std::string datei;       // the construction to open; empty: the start picture
                           // (Aktion::Konvergenz: the file whose table is printed)
  std::string bild;        // Aktion::Export: the picture to write
  double skalierung = 1;   // Aktion::Export: resolution factor, 1 to 4
  bool einpassen = false;  // Aktion::Export: the function view fitted to [a; b] and f
};

// Reads the arguments after the program name from left to right; the first
// --help, --version or fault decides, as with GNU's getopt.
Befehlszeile BefehlszeileLesen(const std::vector<std::string>& argumente);
Befehlszeile BefehlszeileLesen(int argc, const char* const* argv);

// The factor of --skalierung as the user writes it, with a decimal point or
// comma; none unless the whole text is a number from 1 to 4.
std::optional<double> SkalierungLesen(std::string_view text);

std::string_view Hilfetext();
std::string Versionstext();

// Carries out a call that ends before the window: help or version on aus,
// a fault on fehler. The exit status, or nothing when the window opens or
// the picture is exported.
std::optional<int> OhneFenster(const Befehlszeile& aufruf, std::ostream& aus, std::ostream& fehler);

// A fault found after the call was read (a file that cannot be read, a
// picture that cannot be written): the one line on fehler, and the status.
int Fehlschlag(const std::string& meldung, std::ostream& fehler);

}  // namespace lumora::app
