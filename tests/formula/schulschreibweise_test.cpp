// SPDX-License-Identifier: GPL-3.0-or-later
// The strict reading of typed school notation: each rewrite into the language,
// the school meaning of what it writes, and what stays a fault with its reason
// and place.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "formula/schulschreibweise.h"
#include "tests/gemeinsam/formelgruende.h"

namespace lumora::formula::test {
namespace {

// One accepted input and the language text it must become. The expected text is in single-byte
// Windows-1252, so the two UTF-8 bytes of "·" (C2 B7) become the one byte B7, and "É" (C3 89)
// becomes C9.
struct Umschrift {
  std::string eingabe;  // UTF-8 as typed
  std::string sprache;  // the language text (Windows-1252)
};

// Each case must be accepted and rewritten to exactly the expected bytes. The groups cover text
// already in the language, which stays as it is, upper case for names, "*" for unwritten products,
// "^" for superscripts, PI, É and WURZEL for the symbols, and a comma for the decimal point. A
// sign before a power becomes "(0-…)", and stacked powers are bracketed to the right. "-X" and
// "+X" show that a bare sign is only kept or dropped.
TEST(Schulschreibweise, Transcriptions) {
  // clang-format off
  const std::vector<Umschrift> faelle = {
      // the language as it is
      {"X^2-1,25*X+3", "X^2-1,25*X+3"},
      {"LOG(8;2)", "LOG(8;2)"},
      {"[X]+|X|", "[X]+|X|"},
      {"2\xC2\xB7X", "2\xB7X"},
      {"\xC3\x89^X", "\xC9^X"},
      {"K3*PHI+P+Q+R", "K3*PHI+P+Q+R"},
      // lower case
      {"x", "X"},
      {"sin(x)+wurzel(x)", "SIN(X)+WURZEL(X)"},
      {"Sin (X)", "SIN(X)"},
      // unwritten products
      {"2X", "2*X"},
      {"2 X", "2*X"},
      {"3SIN(X)", "3*SIN(X)"},
      {"2(X+1)", "2*(X+1)"},
      {"2\xCF\x80", "2*PI"},
      {"2PI", "2*PI"},
      {"X(X+1)", "X*(X+1)"},
      {"XSIN(X)", "X*SIN(X)"},
      {"xsin(x)", "X*SIN(X)"},
      {"2XSIN(X)", "2*X*SIN(X)"},
      {"(X+1)(X-1)", "(X+1)*(X-1)"},
      {"SIN(X)(X+1)", "SIN(X)*(X+1)"},
      {"2e^X", "2*\xC9^X"},
      // powers, roots, constants
      {"X\xC2\xB2", "X^2"},
      {"X\xC2\xB3+2X\xC2\xB2", "X^3+2*X^2"},
      {"(X+1)\xC2\xB2", "(X+1)^2"},
      {"\xCF\x80", "PI"},
      {"pi*x", "PI*X"},
      {"e", "\xC9"},
      {"E^X", "\xC9^X"},
      {"e^(-x)", "\xC9^(-X)"},
      {"\xE2\x88\x9A(X)", "WURZEL(X)"},
      {"2\xE2\x88\x9A(X)", "2*WURZEL(X)"},
      // decimal point and comma
      {"1.5X", "1,5*X"},
      {"1,5X", "1,5*X"},
      {".5", ",5"},
      // school grouping of signs and powers
      {"-X^2", "(0-X^2)"},
      {"-X\xC2\xB2+1", "(0-X^2)+1"},
      {"2*-X^2", "2*(0-X^2)"},
      {"(-2^2)", "((0-2^2))"},
      {"2^3^2", "2^(3^2)"},
      {"X^-1", "X^(-1)"},
      {"2^X\xC2\xB2", "2^(X^2)"},
      {"-X", "-X"},
      {"+X", "X"},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // Tags any failure with the typed input, so a failing row of the table names itself.
    SCOPED_TRACE(f.eingabe);
    const Formelpruefung p = FormelPruefen(f.eingabe);
    // The reason is printed, so an unexpected refusal shows why it happened.
    EXPECT_TRUE(p.Angenommen()) << p.grund;
    EXPECT_EQ(p.sprache, f.sprache);
  }
}

// A refused input with its German reason, expected word for word, and the position that reason
// names. Positions count characters, not bytes, starting at 1: in "X²(X)" the "(" is character 3
// although it is the fourth byte. An empty or blank formula has position 0.
struct Ablehnung {
  std::string eingabe;
  std::string grund;
  int zeichen;
};

TEST(Schulschreibweise, AFaultyTextStaysFaulty) {
  // clang-format off
  const std::vector<Ablehnung> faelle = {
      {"2 3", "nach „2“ fehlt ein Rechenzeichen (Zeichen 3)", 3},
      {"1 000", "nach „1“ fehlt ein Rechenzeichen (Zeichen 3)", 3},
      {"X X", "nach „X“ fehlt ein Rechenzeichen (Zeichen 3)", 3},
      {"X2", "unbekannter Name „X2“ (Zeichen 1)", 1},
      {"XX", "unbekannter Name „XX“ (Zeichen 1)", 1},
      {"SINX", "nach „SIN“ fehlt „(“ (Zeichen 4)", 4},
      {"sin x", "nach „sin“ fehlt „(“ (Zeichen 4)", 4},
      {"XSIN", "nach „SIN“ fehlt „(“ (Zeichen 5)", 5},
      {"X+", "nach „+“ fehlt ein Wert (Zeichen 3)", 3},
      {"X^", "nach „^“ fehlt ein Wert (Zeichen 3)", 3},
      {"*X", "vor „*“ fehlt ein Wert (Zeichen 1)", 1},
      {"(X", "„(“ wird nicht geschlossen (Zeichen 1)", 1},
      {"SIN(X", "„SIN(“ wird nicht geschlossen (Zeichen 1)", 1},
      {"SIN(X))", "„)“ ohne öffnende Klammer (Zeichen 7)", 7},
      {"X)+1", "„)“ ohne öffnende Klammer (Zeichen 2)", 2},
      {"(X]", "„]“ schließt nicht „(“ von Zeichen 1 (Zeichen 3)", 3},
      {"|X)", "„)“ schließt nicht „|“ von Zeichen 1 (Zeichen 3)", 3},
      {"()", "nach „(“ fehlt ein Wert (Zeichen 2)", 2},
      {"X(2)X", "nach „)“ fehlt ein Rechenzeichen (Zeichen 5)", 5},
      {"X\xC2\xB2(X)", "nach „²“ fehlt ein Rechenzeichen (Zeichen 3)", 3},
      {"\xCF\x80(X)", "nach „π“ fehlt ein Rechenzeichen (Zeichen 2)", 2},
      {"2|X|", "nach „2“ fehlt ein Rechenzeichen (Zeichen 2)", 2},
      {"S(3)", "unbekannter Name „S“ (Zeichen 1)", 1},
      {"ABC", "unbekannter Name „ABC“ (Zeichen 1)", 1},
      {"2e5", "unbekannter Name „e5“ (Zeichen 2)", 2},
      {"K9", "unbekannter Name „K9“ (Zeichen 1)", 1},
      {"1,2,3", "fehlerhafte Zahl „1,2,3“ (Zeichen 1)", 1},
      {"X+$", "unerlaubtes Zeichen „$“ (Zeichen 3)", 3},
      {"\xCF\x80+\xE2\x82\xAC", "unerlaubtes Zeichen „€“ (Zeichen 3)", 3},
      {"\xE2\x88\x9AX", "nach „√“ fehlt „(“ (Zeichen 2)", 2},
      {"X\xFF", "ungültige Zeichenfolge (Zeichen 2)", 2},
      {"--X", "nach „-“ fehlt ein Wert (Zeichen 2)", 2},
      {"", "die Formel ist leer", 0},
      {"   ", "die Formel ist leer", 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    const Formelpruefung p = FormelPruefen(f.eingabe);
    // A refusal must also leave the language text empty and give the same position as the one
    // inside the reason text.
    EXPECT_FALSE(p.Angenommen());
    EXPECT_EQ(p.grund, f.grund);
    EXPECT_EQ(p.zeichen, f.zeichen);
    EXPECT_EQ(p.sprache, "");
  }
}

TEST(Schulschreibweise, DeepNestingIsRefused) {
  // 5000 opening brackets are refused, and the reason points at character 101, the 101st "(".
  const std::string tief = std::string(5000, '(') + "X" + std::string(5000, ')');
  EXPECT_EQ(FormelPruefen(tief).grund, "zu tief geschachtelt (Zeichen 101)");
  std::string potenzen = "2";
  for (int i = 0; i < 5000; ++i) {
    potenzen += "^2";
  }
  // Powers are grouped to the right ("2^3^2" becomes "2^(3^2)"), so this chain would nest 5000
  // deep. Only the refusal is checked, not its reason.
  EXPECT_FALSE(FormelPruefen(potenzen).Angenommen());
  // 90 levels must still pass, so the refusal does not strike at ordinary depths.
  const std::string flach = std::string(90, '(') + "X" + std::string(90, ')');
  EXPECT_TRUE(FormelPruefen(flach).Angenommen());
}

// What is written means in the strict evaluation what the school notation
// means.
struct Bedeutung {
  std::string eingabe;
  // The X at which the accepted language text is evaluated, and the value school notation gives
  // there.
  double x;
  double wert;
};

// The tests above check only the text; this one checks its value. "-X^2" at 3 gives -9, not 9,
// because the sign is grouped as (0-X^2). "2^3^2" gives 2^9 = 512, not 8^2 = 64. "2XSIN(X)" at π/2
// gives 2·(π/2)·1 = π.
TEST(Schulschreibweise, MeaningInTheStrictMode) {
  const double e = std::numbers::e;
  const double pi = std::numbers::pi;
  // clang-format off
  const std::vector<Bedeutung> faelle = {
      {"2X", 3, 6},
      {"-X^2", 3, -9},
      {"-x²+1", 2, -3},
      {"(-2^2)", 0, -4},
      {"2^3^2", 0, 512},
      {"X^-1", 4, 0.25},
      {"2XSIN(X)", pi / 2, pi},
      {"(X+1)(X-1)", 3, 8},
      {"2e^X", 1, 2 * e},
      {"√(X)+π", 4, 2 + pi},
      {"1.5X+1,5", 2, 4.5},
      {"X³-2X²", 3, 9},
      {"e^(-x^2)", 1, 1 / e},
  };
  // clang-format on
  Auswertungskontext k;
  k.modus = Modus::Streng;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    const Formelpruefung p = FormelPruefen(f.eingabe);
    ASSERT_TRUE(p.Angenommen()) << p.grund;
    // The tolerance is relative above 1 and absolute below it: for 512 it is about 5.1e-10, and
    // for 0.25 it is 1e-12.
    EXPECT_NEAR(Funktionswert(k, p.sprache, f.x), f.wert, 1e-12 * std::max(1.0, std::abs(f.wert)));
    // A correct value must also come without any status set during the evaluation.
    EXPECT_EQ(k.status(), Status::Keiner);
  }
}

// Only the variable counts. The X inside the name EXP leaves the flag false, while an unwritten
// product such as "XSIN(1)" sets it.
TEST(Schulschreibweise, NotesWhetherXOccurs) {
  EXPECT_TRUE(FormelPruefen("2x+1").enthaeltX);
  EXPECT_TRUE(FormelPruefen("XSIN(1)").enthaeltX);
  EXPECT_FALSE(FormelPruefen("2/3").enthaeltX);
  EXPECT_FALSE(FormelPruefen("WURZEL(2)+π").enthaeltX);
  EXPECT_FALSE(FormelPruefen("EXP(1)").enthaeltX);
}

// Each reason is a code with its values, and the German text is made from
// them: the same words for every code, and a code for every word.
TEST(Schulschreibweise, EveryReasonIsACodeWithItsValues) {
  // Collects the distinct codes met, so that a code no sample formula produces is noticed.
  std::set<Fehlergrund> gesehen;
  for (const auto& f : lumora::test::Formelgrundfaelle()) {
    SCOPED_TRACE(f.eingabe);
    const Formelpruefung p = FormelPruefen(f.eingabe);
    EXPECT_EQ(p.ursache.code, f.code);
    EXPECT_EQ(p.grund, f.deutsch);
    // Grundtext must rebuild the very same German text from the code and its values alone.
    EXPECT_EQ(Grundtext(p.ursache, DeutscheGruende()), p.grund);
    EXPECT_EQ(p.ursache.zeichen, p.zeichen);
    gesehen.insert(f.code);
  }
  // Every code but one must appear. The formula "2x+1" shows that Keiner is the code of an
  // accepted formula.
  EXPECT_EQ(gesehen.size(), kFehlergruende - 1) << "a reason without a faulty formula";
  EXPECT_EQ(FormelPruefen("2x+1").ursache.code, Fehlergrund::Keiner);
  // The loop starts at 1, so only template 0 may be empty.
  for (std::size_t i = 1; i < kFehlergruende; ++i) {
    EXPECT_FALSE(DeutscheGruende().vorlagen[i].empty()) << i;
  }
}

TEST(Schulschreibweise, ValuesAreInsertedInOnePass) {
  // The values go in from left to right in a single pass. "%1" becomes "%2", and that inserted
  // "%2" is not replaced again by ")".
  EXPECT_EQ(Einsetzen("„%1“ schließt nicht „%2“", {"%2", ")"}), "„%2“ schließt nicht „)“");
  // A placeholder without a value ("%3") and a "%" without a digit are left as they are.
  EXPECT_EQ(Einsetzen("100 %, %3", {"a"}), "100 %, %3");
  // The two numbers show up as "von Zeichen 4" and "(Zeichen 9)".
  Grundwerte werte{Fehlergrund::SchliesstNicht, "]", "(", 4, 9};
  EXPECT_EQ(Grundtext(werte, DeutscheGruende()), "„]“ schließt nicht „(“ von Zeichen 4 (Zeichen 9)");
}

}  // namespace
}  // namespace lumora::formula::test
