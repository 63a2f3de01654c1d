// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-formel: evaluates formula texts of the Lumora formula language from
// the command line or from lines on standard input, one interpreter state for
// the whole run.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/formula.h"
#include "formula/schulschreibweise.h"
#include "formula/zeichensatz.h"
#include "lumora/version.h"

namespace {

namespace formula = lumora::formula;

constexpr int StatusFehlerhaft = 2;

constexpr const char* Hilfetext = R"(Usage: lumora-formel [options] FORMULA [X ...]
       lumora-formel [options] -

Evaluates FORMULA, a text of the Lumora formula language, at each X (default:
0) and prints one line per X: the value with 17 significant digits and the
status code (0 no error, 1 syntax, 2 domain or overflow, 3 X above the range
or INT/HEAVISIDE used, 4 result capped or special function failed).

FORMULA uses X, the operators + - * / ^ and more, a decimal comma or point,
the brackets ( [ | and 72 functions such as SIN, WURZEL, GAMMA, BESSJ0.
Text is read as UTF-8 and converted to Windows-1252, so the middle dot and
É (Euler's number) can be typed as they are.

Each X is a decimal number as C's strtod reads it (-3 and 1e-5 are X values,
not options); NaN and infinities are refused. Use -- before a FORMULA that
starts with "-".

Options (all applied before the first evaluation):
  --streng        read and evaluate strictly, as the function view does:
                  school notation (2x, x², π, e, √(x), 1.5), the whole text
                  read, no caps below the double range, INT and HEAVISIDE
                  without status; a formula that cannot be read is refused
                  with its reason (exit status 2), and a value with a status
                  other than 0 is printed as "nicht bestimmbar STATUS"
  -P V            set the parameter P (also set by ";" inside a formula)
  -Q V            set the parameter Q (the modulus of SN, CN, DN)
  -R V            set the parameter R
  --xmin A        refuse X below A (status 1) and switch the range check on
  --xmax B        refuse X above B (status 3) and switch the range check on
  --slot N TEXT   set the formula of the slot FN (N = 1 ... 5)
  --help          show this text
  --version       show the version and the licence
  --              end of the options

With "-" in place of FORMULA, lines are read from standard input and worked
through in order in one interpreter state (P set by ";", the random numbers
of MCARLO and every setting carry over from line to line):
  X<TAB>FORMULA   evaluate FORMULA at X and print one line as above
  P=V  Q=V  R=V   set a parameter
  XMin=V  XMax=V  set a bound of the range check
  XPruefen=0|1    switch the range check off or on
  F1=TEXT ... F5=TEXT
                  set a slot's formula (TEXT may be empty)
  reset           restore every setting, P, Q, R, the slots and the
                  random generator to their initial values
Empty lines are skipped. A malformed line is reported on standard error with
its line number and skipped; the exit status is then 2.

Exit status: 0 on success, 2 for malformed input.

Examples:
  $ lumora-formel '0,5*X^2-1,25*X+3' 0 2 -1
  3 0
  2.5 0
  4.75 0

  $ lumora-formel -P 2 'P*SIN(X)' 1.5707963267948966
  2 0

  $ lumora-formel 'LOG(8;2)'
  3 0

  $ lumora-formel --slot 1 'X^2' 'F1(X)+1' 3
  10 0

  $ lumora-formel 'SQRT(X)' -- -4
  0 2

  $ printf 'P=3\n2\tP*X\nF1=X^2\n4\tF1(X)+1\n' | lumora-formel -
  6 0
  17 0

  $ lumora-formel --streng '2x²' 3
  18 0

  $ lumora-formel --streng '1/x' 0
  nicht bestimmbar 2

  $ lumora-formel --streng '2 3'
  lumora-formel: Formel fehlerhaft: nach „2“ fehlt ein Rechenzeichen (Zeichen 3)
)";

void VersionZeigen() {
  std::printf(
      "lumora-formel %s\n"
      "Copyright (C) 2026 The Lumora developers\n"
      "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n",
      lumora::Version);
}

void Meldung(const std::string& text) { std::fprintf(stderr, "lumora-formel: %s\n", text.c_str()); }

// A finite number as strtod reads it in the C locale, the whole text used.
std::optional<double> Zahlwert(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  errno = 0;
  char* ende = nullptr;
  const double wert = std::strtod(text.c_str(), &ende);
  if (ende != text.c_str() + text.size() || !std::isfinite(wert)) {
    return std::nullopt;
  }
  return wert;
}

bool Streng() { return formula::Standardkontext.Streng(); }

// A formula text as typed (UTF-8) in the language's bytes: converted as it
// stands, or in the strict mode read as school notation and refused with its
// reason.
std::optional<std::string> Umgewandelt(const std::string& text, std::string& fehler) {
  if (Streng()) {
    const formula::Formelpruefung pruefung = formula::FormelPruefen(text);
    if (!pruefung.Angenommen()) {
      fehler = "Formel fehlerhaft: " + pruefung.grund;
      return std::nullopt;
    }
    return pruefung.sprache;
  }
  std::string ergebnis;
  if (!formula::Utf8ZuCp1252(text, ergebnis, fehler)) {
    return std::nullopt;
  }
  return ergebnis;
}

// A slot's formula: empty clears it, in either mode.
std::optional<std::string> Slottext(const std::string& text, std::string& fehler) {
  if (text.empty()) {
    return std::string();
  }
  return Umgewandelt(text, fehler);
}

std::string* Formelplatz(int nummer) {
  switch (nummer) {
    case 1:
      return &formula::Formel1;
    case 2:
      return &formula::Formel2;
    case 3:
      return &formula::Formel3;
    case 4:
      return &formula::Formel4;
    case 5:
      return &formula::Formel5;
    default:
      return nullptr;
  }
}

// The strict mode prints a number only where the status is 0.
void Ausgeben(double wert) {
  const int status = formula::FormelFehler;
  if (Streng() && status != 0) {
    std::printf("nicht bestimmbar %d\n", status);
  } else {
    std::printf("%.17g %d\n", wert, status);
  }
}

// ------------------------------------------------------------ standard input

// Applies one line; returns the problem if the line is malformed.
std::optional<std::string> ZeileAnwenden(const std::string& roh) {
  std::string fehler;
  const auto rohTab = roh.find('\t');
  if (rohTab != std::string::npos) {
    const auto formel = Umgewandelt(roh.substr(rohTab + 1), fehler);
    if (!formel) {
      return fehler;
    }
    const auto x = Zahlwert(roh.substr(0, rohTab));
    if (!x) {
      return "malformed X value '" + roh.substr(0, rohTab) + "'";
    }
    Ausgeben(formula::Funktionswert(*formel, *x));
    return std::nullopt;
  }
  std::string zeile;
  if (!formula::Utf8ZuCp1252(roh, zeile, fehler)) {
    return fehler;
  }
  if (zeile == "reset") {
    formula::FormelZuruecksetzen();
    return std::nullopt;
  }
  const auto gleich = zeile.find('=');
  if (gleich == std::string::npos) {
    return "expected X<TAB>FORMULA, NAME=VALUE or reset";
  }
  const std::string name = zeile.substr(0, gleich);
  const std::string wert = zeile.substr(gleich + 1);
  if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '5') {
    const auto text = Slottext(roh.substr(roh.find('=') + 1), fehler);
    if (!text) {
      return fehler;
    }
    *Formelplatz(name[1] - '0') = *text;
    return std::nullopt;
  }
  if (name == "XPruefen") {
    if (wert != "0" && wert != "1") {
      return "XPruefen takes 0 or 1";
    }
    formula::XPruefen = wert == "1";
    return std::nullopt;
  }
  double* ziel = nullptr;
  if (name == "P") {
    ziel = &formula::ParameterP;
  } else if (name == "Q") {
    ziel = &formula::ParameterQ;
  } else if (name == "R") {
    ziel = &formula::ParameterR;
  } else if (name == "XMin") {
    ziel = &formula::XMin;
  } else if (name == "XMax") {
    ziel = &formula::XMax;
  } else {
    return "unknown setting '" + roh.substr(0, roh.find('=')) + "'";
  }
  const auto zahl = Zahlwert(wert);
  if (!zahl) {
    return "malformed value '" + roh.substr(roh.find('=') + 1) + "' for " + name;
  }
  *ziel = *zahl;
  return std::nullopt;
}

int EingabeAbarbeiten() {
  int status = 0;
  std::string zeile;
  long nummer = 0;
  while (std::getline(std::cin, zeile)) {
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r') {
      zeile.pop_back();
    }
    if (zeile.empty()) {
      continue;
    }
    if (const auto fehler = ZeileAnwenden(zeile)) {
      std::fflush(stdout);
      Meldung("line " + std::to_string(nummer) + ": " + *fehler);
      status = StatusFehlerhaft;
    }
  }
  return status;
}

// -------------------------------------------------------------- command line

struct Aufruf {
  bool hilfe = false;
  bool version = false;
  bool ausEingabe = false;
  std::string formel;
  std::vector<double> xWerte;
};

// Reads the arguments and applies the options; the problem if malformed.
std::optional<std::string> ArgumenteLesen(int argc, char** argv, Aufruf& aufruf) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args) {
    if (a == "--") {
      break;
    }
    if (a == "--help") {
      aufruf.hilfe = true;
      return std::nullopt;
    }
    if (a == "--version") {
      aufruf.version = true;
      return std::nullopt;
    }
  }
  // The mode decides how every formula on the line is read, wherever it stands.
  for (const auto& a : args) {
    if (a == "--") {
      break;
    }
    if (a == "--streng") {
      formula::Standardkontext.modus = formula::Modus::Streng;
    }
  }
  bool optionenVorbei = false;
  bool formelGelesen = false;
  std::vector<std::string> xTexte;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto wertDanach = [&](std::size_t anzahl) -> bool { return i + anzahl < args.size(); };
    if (!optionenVorbei) {
      if (a == "--") {
        optionenVorbei = true;
        continue;
      }
      if (a == "-P" || a == "-Q" || a == "-R" || a == "--xmin" || a == "--xmax") {
        if (!wertDanach(1)) {
          return "option " + a + " needs a value";
        }
        const auto zahl = Zahlwert(args[++i]);
        if (!zahl) {
          return "malformed value '" + args[i] + "' for option " + a;
        }
        if (a == "-P") {
          formula::ParameterP = *zahl;
        } else if (a == "-Q") {
          formula::ParameterQ = *zahl;
        } else if (a == "-R") {
          formula::ParameterR = *zahl;
        } else {
          (a == "--xmin" ? formula::XMin : formula::XMax) = *zahl;
          formula::XPruefen = true;
        }
        continue;
      }
      if (a == "--streng") {
        continue;  // taken before the loop
      }
      if (a == "--slot") {
        if (!wertDanach(2)) {
          return "option --slot needs a number 1 ... 5 and a formula";
        }
        const std::string& nummer = args[++i];
        if (nummer.size() != 1 || nummer[0] < '1' || nummer[0] > '5') {
          return "malformed slot number '" + nummer + "' (1 ... 5)";
        }
        std::string fehler;
        const auto text = Slottext(args[++i], fehler);
        if (!text) {
          std::string meldung = "slot " + nummer;
          meldung += ": ";
          meldung += fehler;
          return meldung;
        }
        *Formelplatz(nummer[0] - '0') = *text;
        continue;
      }
      if (a == "-" && !formelGelesen) {
        aufruf.ausEingabe = true;
        formelGelesen = true;
        continue;
      }
      if (a.size() > 1 && a[0] == '-' && !Zahlwert(a)) {
        return "unknown option '" + a + "'";
      }
    }
    if (!formelGelesen) {
      std::string fehler;
      const auto text = Umgewandelt(a, fehler);
      if (!text) {
        return Streng() ? fehler : "formula: " + fehler;
      }
      aufruf.formel = *text;
      formelGelesen = true;
    } else {
      xTexte.push_back(a);
    }
  }
  if (!formelGelesen) {
    return "no formula given (see lumora-formel --help)";
  }
  if (aufruf.ausEingabe && !xTexte.empty()) {
    return "no X values with \"-\": the lines on standard input carry them";
  }
  for (const auto& text : xTexte) {
    const auto x = Zahlwert(text);
    if (!x) {
      return "malformed X value '" + text + "'";
    }
    aufruf.xWerte.push_back(*x);
  }
  if (aufruf.xWerte.empty()) {
    aufruf.xWerte.push_back(0.0);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Aufruf aufruf;
  if (const auto fehler = ArgumenteLesen(argc, argv, aufruf)) {
    Meldung(*fehler);
    return StatusFehlerhaft;
  }
  if (aufruf.hilfe) {
    std::fputs(Hilfetext, stdout);
    return 0;
  }
  if (aufruf.version) {
    VersionZeigen();
    return 0;
  }
  if (aufruf.ausEingabe) {
    return EingabeAbarbeiten();
  }
  for (const double x : aufruf.xWerte) {
    Ausgeben(formula::Funktionswert(aufruf.formel, x));
  }
  return 0;
}
