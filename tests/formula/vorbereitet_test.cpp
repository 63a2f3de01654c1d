// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared formula against the reading, side by side: every formula of the
// interpreter's tests, every seed of the fuzzers and many random formulas from
// the function table and the operators, evaluated by both in twin contexts
// in both modes. After each evaluation the value must be the same to the last
// bit, and the status, P, the generator, the work booked and the slots the
// same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "formula/funktionen.h"

namespace lumora::formula::test {
namespace {

// The x of every comparison: ordinary, at the edges of the X check, far out
// and not a number.
const double Stellen[] = {
    0.0,       1.5,    -2.75, 3.0,    0.5,  -1.0, 1e6,
    2000000.0, -1e300, 1e10,  1e-300, 24.0, 7.0,  std::numeric_limits<double>::quiet_NaN()};

// Two settings of the context besides its mode: as at the start, and with
// parameters, slots that call each other and themselves, and the X check on.
void Einrichten(Auswertungskontext& k, Modus modus, bool belegt) {
  k = Auswertungskontext{};
  k.modus = modus;
  if (!belegt) {
    return;
  }
  k.ParameterP = 2.0;
  k.ParameterQ = 0.5;
  k.ParameterR = -1.25;
  k.Formel1 = "X^2;3";
  k.Formel2 = "F1(X)+P*MCARLO(10)";
  k.Formel3 = "F3(X+1)";
  k.Formel4 = "SGN(LN(X))+INT(X)";
  k.XPruefen = true;
}

bool Bitgleich(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Compares one formula at every x of Stellen, in both modes and both settings;
// the contexts carry over from one x to the next as a caller's would.
void Vergleiche(const std::string& formel) {
  for (const Modus modus : {Modus::Nachsichtig, Modus::Streng}) {
    const VorbereiteteFormel vorbereitet(formel, modus);
    for (const bool belegt : {false, true}) {
      Auswertungskontext gelesen;
      Auswertungskontext ausgefuehrt;
      Einrichten(gelesen, modus, belegt);
      Einrichten(ausgefuehrt, modus, belegt);
      for (const double x : Stellen) {
        const double soll = Funktionswert(gelesen, formel, x);
        const double ist = Funktionswert(ausgefuehrt, vorbereitet, x);
        const bool gleich = Bitgleich(soll, ist) && gelesen.FormelFehler == ausgefuehrt.FormelFehler &&
                            Bitgleich(gelesen.ParameterP, ausgefuehrt.ParameterP) &&
                            gelesen.Zufallszustand == ausgefuehrt.Zufallszustand &&
                            gelesen.Arbeitsaufwand() == ausgefuehrt.Arbeitsaufwand() &&
                            gelesen.grenzeErreicht == ausgefuehrt.grenzeErreicht &&
                            gelesen.aktiveAuswertungen == ausgefuehrt.aktiveAuswertungen &&
                            gelesen.Formel1 == ausgefuehrt.Formel1 && gelesen.Formel2 == ausgefuehrt.Formel2;
        ASSERT_TRUE(gleich) << "'" << formel << "' at X = " << x
                            << (modus == Modus::Streng ? " strict" : " lenient")
                            << (belegt ? ", context set" : "") << ": read " << soll << " status "
                            << int{gelesen.FormelFehler} << " P " << gelesen.ParameterP << " work "
                            << gelesen.Arbeitsaufwand() << "; prepared " << ist << " status "
                            << int{ausgefuehrt.FormelFehler} << " P " << ausgefuehrt.ParameterP << " work "
                            << ausgefuehrt.Arbeitsaufwand();
      }
    }
  }
}

// The string literals of a C++ source, escapes decoded.
std::vector<std::string> Zeichenketten(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  const std::string quelle((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  std::vector<std::string> ergebnis;
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (auto it = std::sregex_iterator(quelle.begin(), quelle.end(), literal); it != std::sregex_iterator();
       ++it) {
    const std::string roh = (*it)[1].str();
    std::string text;
    for (std::size_t i = 0; i < roh.size(); ++i) {
      if (roh[i] != '\\' || i + 1 == roh.size()) {
        text += roh[i];
        continue;
      }
      const char e = roh[++i];
      if (e == 'x') {
        std::size_t gelesen = 0;
        text += static_cast<char>(std::stoi(roh.substr(i + 1, 2), &gelesen, 16));
        i += gelesen;
      } else if (e == '0') {
        text += '\0';
      } else if (e == 't') {
        text += '\t';
      } else if (e == 'n') {
        text += '\n';
      } else {
        text += e;
      }
    }
    ergebnis.push_back(text);
  }
  return ergebnis;
}

TEST(VorbereiteteFormel, EqualsTheReadingOnTheTestCases) {
  std::size_t anzahl = 0;
  for (const auto& eintrag : std::filesystem::directory_iterator(LUMORA_FORMELTESTS)) {
    if (eintrag.path().extension() != ".cpp" || eintrag.path().filename() == "vorbereitet_test.cpp") {
      continue;
    }
    for (const std::string& formel : Zeichenketten(eintrag.path())) {
      Vergleiche(formel);
      ++anzahl;
    }
  }
  EXPECT_GT(anzahl, 100u);  // the tables were found
}

TEST(VorbereiteteFormel, EqualsTheReadingOnTheFuzzSeeds) {
  std::size_t anzahl = 0;
  for (const auto& eintrag : std::filesystem::recursive_directory_iterator(LUMORA_FUZZSAATEN)) {
    if (!eintrag.is_regular_file() ||
        !eintrag.path().parent_path().filename().string().starts_with("corpus")) {
      continue;
    }
    std::ifstream ein(eintrag.path(), std::ios::binary);
    Vergleiche(std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>()));
    ++anzahl;
  }
  EXPECT_GT(anzahl, 10u);
}

// Random formulas over the whole language: numbers with comma and point,
// the variable, parameters and constants, the three brackets, every keyword
// (and some beginnings of keywords), every operator, the sign, blanks, and
// now and then a character that does not belong.
class Zufallsformel {
 public:
  explicit Zufallsformel(std::uint32_t saat) : zufall_(saat) {}

  std::string operator()() {
    std::string text;
    Ausdruck(text, 0);
    return text;
  }

 private:
  int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

  void Ausdruck(std::string& text, int tiefe) {
    const int glieder = 1 + Zahl(4);
    for (int i = 0; i < glieder; ++i) {
      if (i > 0) {
        static const char* const Operatoren[] = {"+", "-",    "#", "&", ";", "<", ">",
                                                 "*", "\xB7", "/", "%", "~", "^", "\\"};
        text += Operatoren[Zahl(std::size(Operatoren))];
      }
      if (Zahl(5) == 0) {
        text += '-';
      }
      Faktor(text, tiefe);
      Stoerung(text);
    }
  }

  void Faktor(std::string& text, int tiefe) {
    static const char* const Einfache[] = {"X", "P", "Q", "R", "PI", "PHI", "\xC9", "K0", "K3", "K7", "K"};
    const int art = tiefe > 4 ? Zahl(2) : Zahl(6);
    if (art == 0) {
      const int ziffern = Zahl(20);
      for (int i = 0; i < ziffern; ++i) {
        text += static_cast<char>('0' + Zahl(10));
        if (Zahl(8) == 0) {
          text += Zahl(2) == 0 ? ',' : '.';
        }
      }
      if (ziffern == 0) {
        text += '.';
      }
    } else if (art == 1) {
      text += Einfache[Zahl(std::size(Einfache))];
    } else if (art <= 3) {
      static const char Oeffner[] = {'(', '[', '|'};
      static const char Schliesser[] = {')', ']', '|'};
      const int o = Zahl(3);
      text += Oeffner[o];
      Ausdruck(text, tiefe + 1);
      if (Zahl(6) != 0) {
        text += Schliesser[Zahl(8) == 0 ? Zahl(3) : o];
      }
    } else {
      const Funktion& f = Funktionstabelle[static_cast<std::size_t>(Zahl(Funktionsanzahl))];
      const std::string_view name = f.name;
      text += Zahl(10) == 0
                  ? name.substr(0, 1 + static_cast<std::size_t>(Zahl(static_cast<int>(name.size()))))
                  : name;
      if (Zahl(12) != 0) {
        text += '(';
      }
      Ausdruck(text, tiefe + 1);
      if (Zahl(5) != 0) {
        text += ')';
      }
    }
  }

  void Stoerung(std::string& text) {
    static const char* const Fremde[] = {" ", "Y", "x", ")", "]", "E", "\xE9", ",", "  ", "\t", "(-X^2)"};
    if (Zahl(15) == 0) {
      text += Fremde[Zahl(std::size(Fremde))];
    }
  }

  std::mt19937 zufall_;
};

TEST(VorbereiteteFormel, EqualsTheReadingOnRandomFormulas) {
  Zufallsformel zufallsformel(20261217);
  for (int i = 0; i < 4000; ++i) {
    const std::string formel = zufallsformel();
    Vergleiche(formel);
    if (HasFatalFailure()) {
      return;
    }
  }
}

// Pieces the random formulas hardly reach: a stack deeper than the one on
// the machine's stack, brackets nested past the reader's limit, a leading
// sign, "(-X^", the slots and the longest texts.
TEST(VorbereiteteFormel, EqualsTheReadingAtTheEdges) {
  std::string tief;
  std::string zuTief;
  for (int i = 0; i < 200; ++i) {
    tief += "1+(";
  }
  tief += "X";
  for (int i = 0; i < 300; ++i) {
    zuTief += "(";
  }
  zuTief += "X" + std::string(300, ')') + "+SGN(2)+2";
  std::string lang;
  for (int i = 0; i < 400; ++i) {
    lang += "+SIN(X)*1,5";
  }
  for (const std::string& formel : {tief,
                                    zuTief,
                                    lang,
                                    std::string("-X^2+1"),
                                    std::string("+X"),
                                    std::string("(-X^2)+[-X^2]"),
                                    std::string("F1(X)+P"),
                                    std::string("F2(X)"),
                                    std::string("F3(X)"),
                                    std::string("F4(X)"),
                                    std::string("F5(X)"),
                                    std::string("LOG(8;2)+LOG(8;1+1)"),
                                    std::string("INT(X)^2"),
                                    std::string("1000~500"),
                                    std::string("X^100000000"),
                                    std::string("EULERPHI(9973)*MCARLO(0)"),
                                    std::string("IN(+SGN(2))"),
                                    std::string(" "),
                                    std::string(""),
                                    std::string("1 000"),
                                    std::string("S IN(X)")}) {
    Vergleiche(formel);
  }
}

// A prepared formula evaluated in a context of the other mode reads its
// text there as usual.
TEST(VorbereiteteFormel, AnotherModeReadsTheText) {
  const VorbereiteteFormel vorbereitet("2X", Modus::Nachsichtig);
  Auswertungskontext streng;
  streng.modus = Modus::Streng;
  EXPECT_EQ(Funktionswert(streng, vorbereitet, 1.0), 0.0);
  EXPECT_EQ(streng.status(), Status::Syntax);
  Auswertungskontext nachsichtig;
  EXPECT_EQ(Funktionswert(nachsichtig, vorbereitet, 1.0), 2.0);
  EXPECT_EQ(nachsichtig.status(), Status::Keiner);
}

}  // namespace
}  // namespace lumora::formula::test
