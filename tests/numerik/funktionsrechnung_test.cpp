// SPDX-License-Identifier: GPL-3.0-or-later
// The cache of the function view: the integral only when f, a or b change,
// the rules when anything changes, nothing for the same inputs.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "formula/schulschreibweise.h"
#include "numerik/funktionsrechnung.h"
#include "numerik/integral.h"
#include "numerik/stuetzwert.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Zwischenspeicher : public Numerik {
 protected:
  void Erwarte(long regeln, long integrale) {
    EXPECT_EQ(rechnung.Regelberechnungen(), regeln);
    EXPECT_EQ(rechnung.Integralberechnungen(), integrale);
  }
  Funktionsrechnung rechnung;
};

TEST_F(Zwischenspeicher, IntegralOnlyForANewFAB) {
  rechnung.Rechnen("SIN(X)", 0.0, Pi, 1);
  Erwarte(1, 1);
  rechnung.Rechnen("SIN(X)", 0.0, Pi, 1);  // a repaint
  Erwarte(1, 1);
  rechnung.Rechnen("SIN(X)", 0.0, Pi, 4);  // the spin edit
  Erwarte(2, 1);
  rechnung.Rechnen("SIN(X)", 0.0, Pi, 4);
  Erwarte(2, 1);
  rechnung.Rechnen("SIN(X)", 0.5, Pi, 4);  // a drag of A
  Erwarte(3, 2);
  rechnung.Rechnen("SIN(X)", 0.5, 3.0, 4);  // a drag of B
  Erwarte(4, 3);
  rechnung.Rechnen("COS(X)", 0.5, 3.0, 4);  // typing
  Erwarte(5, 4);
  rechnung.Rechnen("COS(X)", 0.5, 3.0, 4);
  Erwarte(5, 4);
}

TEST_F(Zwischenspeicher, ResultsAreRight) {
  rechnung.Rechnen("SIN(X)", 0.0, 3.141592653589793, 1);
  ASSERT_TRUE(rechnung.Integralwert().Bestimmt());
  EXPECT_NEAR(*rechnung.Integralwert().wert, 2.0, 1e-14);
  EXPECT_NEAR(*rechnung.Regeln().fassregel.wert, 2.0944, 5e-5);
  ASSERT_TRUE(rechnung.Fehler().has_value());
  EXPECT_NEAR(*rechnung.Fehler(), 4.7198, 5e-5);

  // A new n keeps the integral and gives the new rule its own error.
  rechnung.Rechnen("SIN(X)", 0.0, 3.141592653589793, 2);
  const double t = Pi / 2.0 / std::tan(Pi / 4.0);
  const double m = Pi / 2.0 / std::sin(Pi / 4.0);
  EXPECT_NEAR(*rechnung.Regeln().fassregel.wert, (t + 2.0 * m) / 3.0, 1e-14);
  EXPECT_NEAR(*rechnung.Fehler(), ((t + 2.0 * m) / 3.0 - 2.0) * 50.0, 1e-12);

  // Results follow the inputs, also back to earlier ones.
  rechnung.Rechnen("1/X", -1.0, 1.0, 1);
  EXPECT_FALSE(rechnung.Integralwert().Bestimmt());
  EXPECT_FALSE(rechnung.Fehler().has_value());
  rechnung.Rechnen("SIN(X)", 0.0, 3.141592653589793, 1);
  EXPECT_NEAR(*rechnung.Integralwert().wert, 2.0, 1e-14);
}

// The typed text is read strictly in school notation once per change: a
// refused one keeps its reason, an accepted one is computed as the language
// reads it.
TEST_F(Zwischenspeicher, TheSyntaxFaultFollowsTheFormula) {
  rechnung.Rechnen("2X+", 0.0, 1.0, 1);
  EXPECT_TRUE(rechnung.Fehlerhaft());
  EXPECT_FALSE(rechnung.Pruefung().grund.empty());
  EXPECT_EQ(rechnung.Regeln().fassregel.status, 1);
  EXPECT_FALSE(rechnung.Integralwert().Bestimmt());
  rechnung.Rechnen("2x+1", 0.0, 1.0, 1);
  EXPECT_FALSE(rechnung.Fehlerhaft());
  EXPECT_NEAR(*rechnung.Integralwert().wert, 2.0, 1e-14);
  EXPECT_NEAR(*rechnung.Regeln().fassregel.wert, 2.0, 1e-14);
  rechnung.Rechnen("LN(X)", -1.0, 1.0, 1);  // fails, but no syntax fault
  EXPECT_FALSE(rechnung.Fehlerhaft());
  EXPECT_FALSE(rechnung.Integralwert().Bestimmt());
}

// An invalid bound is not computed again for every repaint either.
TEST_F(Zwischenspeicher, InvalidInputOnce) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  rechnung.Rechnen("X", nan, 1.0, 3);
  rechnung.Rechnen("X", nan, 1.0, 3);
  Erwarte(1, 1);
  EXPECT_EQ(rechnung.Integralwert().ursache, Ursache::Eingabe);
}

TEST_F(Zwischenspeicher, CurveOnlyForANewFOrGrid) {
  const Abtastgitter gitter{-4.0, 4.0, 400};
  const Sichtband band{-6.0, 4.0, 0.02};
  rechnung.Rechnen("1/X", 0.5, 2.0, 1);
  const Kurve& k = rechnung.Kurvenverlauf(gitter, band);
  EXPECT_EQ(k.stuecke.size(), 2u);
  EXPECT_EQ(rechnung.Kurvenberechnungen(), 1);
  rechnung.Rechnen("1/X", 0.75, 2.0, 3);  // drag and spin edit: same curve
  rechnung.Kurvenverlauf(gitter, band);
  EXPECT_EQ(rechnung.Kurvenberechnungen(), 1);
  rechnung.Kurvenverlauf(Abtastgitter{-3.0, 5.0, 400}, band);  // the plot shifted
  EXPECT_EQ(rechnung.Kurvenberechnungen(), 2);
  rechnung.Kurvenverlauf(Abtastgitter{-3.0, 5.0, 400}, Sichtband{-6.0, 4.0, 0.01});
  EXPECT_EQ(rechnung.Kurvenberechnungen(), 3);
  rechnung.Rechnen("X^2", 0.75, 2.0, 3);
  EXPECT_EQ(rechnung.Kurvenverlauf(Abtastgitter{-3.0, 5.0, 400}, band).stuecke.size(), 1u);
  EXPECT_EQ(rechnung.Kurvenberechnungen(), 4);
}

// The cache gives what a fresh computation gives.
TEST_F(Zwischenspeicher, EqualToTheDirectComputation) {
  rechnung.Rechnen("GAMMA(X+5)*BESSJ0(X)", -4.0, 4.0, 7);
  const Ergebnis direkt = Integral("GAMMA(X+5)*BESSJ0(X)", -4.0, 4.0);
  EXPECT_EQ(rechnung.Integralwert().wert, direkt.wert);
  EXPECT_EQ(rechnung.Regeln().fassregel.wert, Zerlegen("GAMMA(X+5)*BESSJ0(X)", -4.0, 4.0, 7).fassregel.wert);
}

// The picture's own values: kept for a picture that asks for the same points
// in the same order, and from the first other point on evaluated exactly as a
// fresh sampler of the same bound would, the bound's end included.
TEST_F(Zwischenspeicher, PictureValuesAreKeptAndGoOnAsFromTheStart) {
  const char* formel = "LN(X)+X^3";
  constexpr std::int64_t guthaben = 600;  // ends before the twentieth value
  struct Fall {
    const char* name;
    std::vector<double> zweite;  // the second picture's points; the first asks for 0,1 ... 2,0
  };
  std::vector<double> erste;
  for (int i = 1; i <= 20; ++i) erste.push_back(0.1 * i);
  const Fall faelle[] = {
      {"the same points", erste},
      {"fewer", {0.1, 0.2, 0.3}},
      {"another from the fourth on",
       {0.1, 0.2, 0.3, -1.0, 0.5, 7.0, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5}},
      {"another at once", {-0.5, 0.1}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Funktionsrechnung r;
    r.Rechnen(formel, 0.0, 1.0, 2);
    Bildwerte& werte = r.Bildwertebeginn(guthaben);
    for (double x : erste) werte(x);
    const long vorher = r.Bildwertliste().Auswertungen();
    ASSERT_GT(vorher, 3);
    ASSERT_LT(vorher, 20);

    Bildwerte& wieder = r.Bildwertebeginn(guthaben);
    Abtaster frisch(r.Sprache(), guthaben);
    long neu = 0;
    bool abweichend = false;
    for (std::size_t i = 0; i < fall.zweite.size(); ++i) {
      const double x = fall.zweite[i];
      abweichend = abweichend || i >= erste.size() || x != erste[i];
      const std::optional<Stuetzwert> s = wieder(x);
      const std::optional<Stuetzwert> t = frisch(x);
      ASSERT_EQ(s.has_value(), t.has_value()) << i;
      if (t) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s->y), std::bit_cast<std::uint64_t>(t->y)) << i;
        EXPECT_EQ(s->status, t->status) << i;
        if (abweichend) ++neu;
      }
    }
    EXPECT_EQ(r.Bildwertliste().Auswertungen() - vorher, neu);
  }
}

// Another formula or another bound starts the list afresh.
TEST_F(Zwischenspeicher, PictureValuesBelongToTheFormulaAndTheBound) {
  rechnung.Rechnen("X^2", 0.0, 1.0, 2);
  rechnung.Bildwertebeginn(1000)(0.5);
  EXPECT_EQ(rechnung.Bildwertebeginn(1000)(0.5)->y, 0.25);
  EXPECT_EQ(rechnung.Bildwertliste().Auswertungen(), 1);
  EXPECT_EQ(rechnung.Bildwertebeginn(999)(0.5)->y, 0.25);
  EXPECT_EQ(rechnung.Bildwertliste().Auswertungen(), 2);
  rechnung.Rechnen("X^3", 0.0, 1.0, 2);
  EXPECT_EQ(rechnung.Bildwertebeginn(999)(0.5)->y, 0.125);
  EXPECT_EQ(rechnung.Bildwertliste().Auswertungen(), 3);
}

// A sum of equal terms, as typed into the function view.
std::string Summe(const std::string& glied, int anzahl) {
  std::string text = glied;
  for (int i = 1; i < anzahl; ++i) text += "+" + glied;
  return text;
}

// Every evaluation the view's computation makes is charged against the bound
// it runs under: the syntax check makes none, so it gives its verdict on a
// costly formula even with nothing left, and the numbers after it stop at the
// bound (the window's thread then leaves the picture to a worker).
TEST_F(Zwischenspeicher, TheSyntaxCheckAndTheNumbersStayWithinTheBound) {
  // The last two as long as the edit takes (4096 bytes).
  const std::string teuer[] = {Summe("EULERPHI(9973+0*X)", 39), Summe("EI(X+30)", 455), Summe("SIN(X)", 585)};
  for (const std::string& formel : teuer) {
    {
      const Rechenschranke nichts(0);
      EXPECT_TRUE(formula::FormelPruefen(formel).Angenommen()) << formel.substr(0, 40);
      Funktionsrechnung neu;
      EXPECT_THROW(neu.Rechnen(formel, -2.0, 2.0, 50), Abgebrochen) << formel.substr(0, 40);
    }
    // The window's bound of a key press: a quarter of a million steps.
    const Rechenschranke schranke(250'000);
    Funktionsrechnung neu;
    EXPECT_THROW(neu.Rechnen(formel, -2.0, 2.0, 50), Abgebrochen) << formel.substr(0, 40);
    EXPECT_GE(schranke.Rest(), 0);
  }
  const Rechenschranke schranke(250'000);
  Funktionsrechnung einfach;
  einfach.Rechnen("SIN(X)+2", -2.0, 2.0, 50);
  EXPECT_NEAR(*einfach.Integralwert().wert, 8.0, 1e-12);
}

}  // namespace
}  // namespace lumora::numerik::test
