// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-formel: evaluates formula texts of the Lumora formula language from
// the command line or from lines on standard input, one interpreter state for
// the whole run.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/formula.h"
#include "formula/schulschreibweise.h"
#include "formula/zeichensatz.h"
#include "lumora/version.h"
#include "tools/formeltexte.h"

namespace {

namespace formula = lumora::formula;
namespace tools = lumora::tools;
using tools::Meldung;

// Exit status for every kind of malformed input: a bad argument, a refused formula, or any bad
// line on standard input.
constexpr int StatusFehlerhaft = 2;

// The desktop's language, read once at start.
const tools::Formeltexte& Sprache() {
  // A function-local static, so the desktop language is looked up once, on the first message or
  // help text, and kept for the rest of the run.
  static const tools::Formeltexte& texte = tools::Texte(formula::Desktopsprache());
  return texte;
}

std::string Text(tools::Meldung meldung, std::initializer_list<std::string_view> werte = {}) {
  return tools::Text(Sprache(), meldung, werte);
}

// The version text already ends in a newline, so fputs adds none.
void VersionZeigen() { std::fputs(formula::Einsetzen(Sprache().version, {lumora::Version}).c_str(), stdout); }

void Melden(const std::string& text) { std::fprintf(stderr, "lumora-formel: %s\n", text.c_str()); }

// A finite number as strtod reads it in the C locale, the whole text used.
std::optional<double> Zahlwert(const std::string& text) {
  // Without this check an empty text would pass, since strtod then leaves ende at the start, which
  // is also the end.
  if (text.empty()) {
    return std::nullopt;
  }
  errno = 0;
  char* ende = nullptr;
  const double wert = std::strtod(text.c_str(), &ende);
  // The whole text must be consumed, so "1,5" or "2x" is refused. strtod reads "inf" and "nan",
  // and isfinite turns them away.
  if (ende != text.c_str() + text.size() || !std::isfinite(wert)) {
    return std::nullopt;
  }
  return wert;
}

// ArgumenteLesen sets the mode before any text is converted, so every later call sees the final
// mode.
bool Streng() { return formula::Standardkontext.Streng(); }

// UTF-8 in the language's bytes; the problem, in the desktop's language, where
// a text is no UTF-8 or holds a character Windows-1252 lacks.
bool Cp1252(std::string_view text, std::string& ergebnis, std::string& fehler) {
  // Appends byte by byte, so a failure leaves a partial result. Utf8Zeichen advances i past each
  // decoded character.
  ergebnis.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t zeichen = 0;
    if (!formula::Utf8Zeichen(text, i, zeichen)) {
      fehler = Text(Meldung::UngueltigesUtf8);
      return false;
    }
    const std::optional<unsigned char> byte = formula::Cp1252Byte(zeichen);
    if (!byte) {
      char name[16];
      // Four hex digits at least; larger code points print more, such as U+1F600. 16 bytes hold
      // "U+" and eight digits.
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(zeichen));
      fehler = Text(Meldung::NichtInCp1252, {name});
      return false;
    }
    ergebnis.push_back(static_cast<char>(*byte));
  }
  return true;
}

// A formula text as typed (UTF-8) in the language's bytes: converted as it
// stands, or in the strict mode read as school notation and refused with its
// reason.
std::optional<std::string> Umgewandelt(const std::string& text, std::string& fehler) {
  if (Streng()) {
    // The strict reader takes the UTF-8 text itself and hands back the converted text, so Cp1252
    // is not used on this path. A refusal is the prefix plus its reason.
    const formula::Formelpruefung pruefung = formula::FormelPruefen(text);
    if (!pruefung.Angenommen()) {
      fehler =
          std::string(Sprache().formelFehlerhaft) + formula::Grundtext(pruefung.ursache, Sprache().gruende);
      return std::nullopt;
    }
    return pruefung.sprache;
  }
  std::string ergebnis;
  if (!Cp1252(text, ergebnis, fehler)) {
    return std::nullopt;
  }
  return ergebnis;
}

// A slot's formula: empty clears it, in either mode.
std::optional<std::string> Slottext(const std::string& text, std::string& fehler) {
  // Checked before Umgewandelt, so an empty text clears a slot even in strict mode and never
  // reaches the strict reader.
  if (text.empty()) {
    return std::string();
  }
  return Umgewandelt(text, fehler);
}

// nullptr for anything outside 1 … 5. Both callers check the digit before they dereference the
// result.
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
  // FormelFehler is the status left by the last evaluation, so this must run right after
  // Funktionswert.
  const int status = formula::FormelFehler;
  if (Streng() && status != 0) {
    std::printf("%s\n", formula::Einsetzen(Sprache().nichtBestimmbar, {std::to_string(status)}).c_str());
    return;
  }
  char zahl[64];
  // 17 significant digits. Only the first '.' is replaced: 2.5 becomes "2,5" in German, and 1e-05
  // keeps its form.
  std::snprintf(zahl, sizeof zahl, "%.17g", wert);
  std::string text = zahl;
  if (const auto punkt = text.find('.'); punkt != std::string::npos) {
    text[punkt] = Sprache().dezimalzeichen;
  }
  std::printf("%s %d\n", text.c_str(), status);
}

// ------------------------------------------------------------ standard input

// Applies one line; returns the problem if the line is malformed.
std::optional<std::string> ZeileAnwenden(const std::string& roh) {
  std::string fehler;
  // Split at the first tab only. The formula is converted before X is parsed, so a line with both
  // faults reports the formula's problem.
  const auto rohTab = roh.find('\t');
  if (rohTab != std::string::npos) {
    const auto formel = Umgewandelt(roh.substr(rohTab + 1), fehler);
    if (!formel) {
      return fehler;
    }
    const auto x = Zahlwert(roh.substr(0, rohTab));
    if (!x) {
      return Text(Meldung::FehlerhafterXWert, {roh.substr(0, rohTab)});
    }
    Ausgeben(formula::Funktionswert(*formel, *x));
    return std::nullopt;
  }
  std::string zeile;
  // Lines without a tab are converted as a whole, and names are compared on the converted bytes.
  if (!Cp1252(roh, zeile, fehler)) {
    return fehler;
  }
  if (zeile == "reset") {
    formula::FormelZuruecksetzen();
    return std::nullopt;
  }
  const auto gleich = zeile.find('=');
  if (gleich == std::string::npos) {
    return Text(Meldung::ZeileUnverstaendlich);
  }
  const std::string name = zeile.substr(0, gleich);
  const std::string wert = zeile.substr(gleich + 1);
  if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '5') {
    // Takes the slot text from the raw UTF-8 line, because Slottext converts it itself. The name
    // is ASCII, so the first '=' sits where it does in the converted line.
    const auto text = Slottext(roh.substr(roh.find('=') + 1), fehler);
    if (!text) {
      return fehler;
    }
    *Formelplatz(name[1] - '0') = *text;
    return std::nullopt;
  }
  if (name == "XPruefen") {
    if (wert != "0" && wert != "1") {
      return Text(Meldung::XPruefenWert);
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
    // Quotes from the raw line, so the message shows the text as typed rather than as Windows-1252
    // bytes.
    return Text(Meldung::UnbekannteEinstellung, {roh.substr(0, roh.find('='))});
  }
  const auto zahl = Zahlwert(wert);
  if (!zahl) {
    // On a malformed value the target keeps its old value.
    return Text(Meldung::FehlerhafterWert, {roh.substr(roh.find('=') + 1), name});
  }
  *ziel = *zahl;
  return std::nullopt;
}

int EingabeAbarbeiten() {
  int status = 0;
  std::string zeile;
  long nummer = 0;
  while (std::getline(std::cin, zeile)) {
    // Counted before empty lines are skipped, so reported numbers match the input's lines. A
    // trailing CR from CRLF input is dropped.
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r') {
      zeile.pop_back();
    }
    if (zeile.empty()) {
      continue;
    }
    if (const auto fehler = ZeileAnwenden(zeile)) {
      // Flushes stdout first, so results printed before the error stay in order when both streams
      // go to one place.
      std::fflush(stdout);
      Melden(Text(Meldung::Zeile, {std::to_string(nummer), *fehler}));
      // Processing goes on after a bad line; the status stays 2 to the end.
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
  // First pass: --help or --version before any "--" wins, even over arguments that would be
  // malformed.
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
    // Whether `anzahl` more arguments follow the current one.
    const auto wertDanach = [&](std::size_t anzahl) -> bool { return i + anzahl < args.size(); };
    if (!optionenVorbei) {
      if (a == "--") {
        optionenVorbei = true;
        continue;
      }
      if (a == "-P" || a == "-Q" || a == "-R" || a == "--xmin" || a == "--xmax") {
        if (!wertDanach(1)) {
          return Text(Meldung::OptionOhneWert, {a});
        }
        const auto zahl = Zahlwert(args[++i]);
        if (!zahl) {
          return Text(Meldung::FehlerhafterOptionswert, {args[i], a});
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
          return Text(Meldung::SlotOhneAngaben);
        }
        const std::string& nummer = args[++i];
        if (nummer.size() != 1 || nummer[0] < '1' || nummer[0] > '5') {
          return Text(Meldung::FehlerhafteSlotnummer, {nummer});
        }
        std::string fehler;
        const auto text = Slottext(args[++i], fehler);
        if (!text) {
          return Text(Meldung::Slot, {nummer, fehler});
        }
        *Formelplatz(nummer[0] - '0') = *text;
        continue;
      }
      // "-" counts as the formula only while no formula has been read. A later "-" becomes an X
      // text and is refused as a malformed X value.
      if (a == "-" && !formelGelesen) {
        aufruf.ausEingabe = true;
        formelGelesen = true;
        continue;
      }
      // A dash argument that reads as a number, such as -3 or -1e-5, is an X value. A formula like
      // "-X" needs "--" before it.
      if (a.size() > 1 && a[0] == '-' && !Zahlwert(a)) {
        return Text(Meldung::UnbekannteOption, {a});
      }
    }
    // The first non-option argument is the formula, and everything after it is an X text; after
    // "--" this holds for every argument.
    if (!formelGelesen) {
      std::string fehler;
      const auto text = Umgewandelt(a, fehler);
      if (!text) {
        // In strict mode the reason already carries its prefix; otherwise it is wrapped as
        // "formula: …".
        return Streng() ? fehler : Text(Meldung::Formel, {fehler});
      }
      aufruf.formel = *text;
      formelGelesen = true;
    } else {
      xTexte.push_back(a);
    }
  }
  if (!formelGelesen) {
    return Text(Meldung::KeineFormel);
  }
  if (aufruf.ausEingabe && !xTexte.empty()) {
    return Text(Meldung::XWerteMitEingabe);
  }
  // X values are parsed only after every option has been applied, and the first bad one is
  // reported.
  for (const auto& text : xTexte) {
    const auto x = Zahlwert(text);
    if (!x) {
      return Text(Meldung::FehlerhafterXWert, {text});
    }
    aufruf.xWerte.push_back(*x);
  }
  if (aufruf.xWerte.empty()) {
    // Without X values the formula is evaluated once, at 0.
    aufruf.xWerte.push_back(0.0);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Aufruf aufruf;
  // An argument error is reported before help or version, but the first pass returns early for
  // those, so this happens only when neither was asked for.
  if (const auto fehler = ArgumenteLesen(argc, argv, aufruf)) {
    Melden(*fehler);
    return StatusFehlerhaft;
  }
  if (aufruf.hilfe) {
    std::fputs(std::string(Sprache().hilfe).c_str(), stdout);
    return 0;
  }
  if (aufruf.version) {
    VersionZeigen();
    return 0;
  }
  if (aufruf.ausEingabe) {
    return EingabeAbarbeiten();
  }
  // Each X is evaluated in the same interpreter state, so settings and a P changed by ";" carry
  // over to the next X.
  for (const double x : aufruf.xWerte) {
    Ausgeben(formula::Funktionswert(aufruf.formel, x));
  }
  return 0;
}
