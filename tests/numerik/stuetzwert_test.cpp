// SPDX-License-Identifier: GPL-3.0-or-later
// Node values in the strict mode and the work bound of the sampler.
#include "numerik/stuetzwert.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Stuetzwerte : public Numerik {};

TEST_F(Stuetzwerte, ValueAndStatus) {
  const Stuetzwert s = Auswerten("0,5*X^2", 3.0);
  EXPECT_EQ(s.x, 3.0);
  EXPECT_EQ(s.y, 4.5);
  EXPECT_TRUE(s.Gueltig());
  const Stuetzwert ln = Auswerten("LN(X)", -1.0);
  EXPECT_EQ(ln.status, 2);
  EXPECT_FALSE(ln.Gueltig());
  // No cap below the double range: beyond it is an overflow.
  EXPECT_EQ(Auswerten("SINH(30)", 0.0).status, 0);
  EXPECT_EQ(Auswerten("SINH(800)", 0.0).status, 4);
  EXPECT_TRUE(AmGrenzwert(Auswerten("SINH(800)", 0.0)));
  EXPECT_FALSE(AmGrenzwert(Auswerten("SINH(30)", 0.0)));
  // Jump functions are ordinary functions here.
  EXPECT_TRUE(Auswerten("INT(X)", 2.5).Gueltig());
}

// The whole text is read: what the lenient language reads as another
// function is a syntax fault here, never a number.
TEST_F(Stuetzwerte, OnlyWhollyReadFormulasGiveValues) {
  for (const char* fehlerhaft : {"", "2X+1", "sin(X)", "SIN(X", "SIN(X))", "X+", "BESSELJ0(X)", "X+Y"}) {
    const Stuetzwert s = Auswerten(fehlerhaft, 0.5);
    EXPECT_EQ(s.status, 1) << fehlerhaft;
    EXPECT_EQ(s.y, 0.0) << fehlerhaft;
  }
  for (const char* gut : {"X", "SIN(X)", "LN(X)", "1/X", "WURZEL(X+1)", "2*X+1"}) {
    EXPECT_TRUE(Auswerten(gut, 0.5).Gueltig()) << gut;
  }
}

// The sampler stops once the bound is used up, sooner for a long or costly
// text.
TEST_F(Stuetzwerte, TheSamplerKeepsTheWorkBound) {
  Abtaster kurz("X", 1000);
  int n = 0;
  while (kurz(0.5)) {
    ++n;
  }
  EXPECT_GT(n, 20);
  EXPECT_LT(n, 100);
  EXPECT_TRUE(kurz.Erschoepft());
  EXPECT_EQ(kurz.Auswertungen(), n);

  Abtaster teuer("EULERPHI(9973)", 500);
  EXPECT_TRUE(teuer(0.5).has_value());
  EXPECT_FALSE(teuer(0.5).has_value());
  EXPECT_EQ(teuer.Auswertungen(), 1);
}

// Every value and status a sampler gives within a bound of the thread is the
// one it gives without; it ends with Abgebrochen once the bound cannot pay
// the next evaluation, before or during it.
TEST_F(Stuetzwerte, TheThreadsBoundStopsButNeverChangesAValue) {
  struct Fall {
    const char* formel;
    std::int64_t schranke;
    int werte;  // evaluations the bound pays
  };
  // "X": 20 + 3 per evaluation. EULERPHI(9973) books over 100 000 steps,
  // less than 150 000.
  const Fall faelle[] = {
      {"X", 230, 10},
      {"X", 231, 11},
      {"X", 1, 1},
      {"EULERPHI(9973+0*X)", 50'000, 0},
      // The second evaluation would meet what is left: its value is never used.
      {"EULERPHI(9973+0*X)", 200'000, 1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.formel);
    Abtaster frei(fall.formel, std::numeric_limits<std::int64_t>::max());
    Abtaster begrenzt(fall.formel, std::numeric_limits<std::int64_t>::max());
    const Rechenschranke schranke(fall.schranke);
    int werte = 0;
    bool abgebrochen = false;
    for (int i = 0; i < 100 && !abgebrochen; ++i) {
      const double x = -1.0 + 0.1 * i;
      try {
        const std::optional<Stuetzwert> s = begrenzt(x);
        const std::optional<Stuetzwert> t = [&] {
          const Rechenschranke ohne(std::numeric_limits<std::int64_t>::max());
          return frei(x);
        }();
        ASSERT_TRUE(s && t);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s->y), std::bit_cast<std::uint64_t>(t->y)) << x;
        EXPECT_EQ(s->status, t->status) << x;
        ++werte;
      } catch (const Abgebrochen&) {
        abgebrochen = true;
      }
    }
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(werte, fall.werte);
  }
  // The inner bounds are gone: the thread evaluates as before.
  EXPECT_EQ(Rechenschranke::Aktuell(), nullptr);
  EXPECT_EQ(Rechenkontext().arbeitsgrenze, formula::Arbeitsgrenze);
  Abtaster danach("EULERPHI(9973+0*X)", 1'000'000);
  EXPECT_TRUE(danach(0.0).has_value());
}

// A value that meets the interpreter's own bound is a value (status 1) without
// a bound of the thread, but only a sign to stop under one that lowered it.
TEST_F(Stuetzwerte, AValueCutByTheLoweredBoundIsNeverGiven) {
  const char* formel = "EULERPHI(9973+0*X)+EULERPHI(9973+0*X)+EULERPHI(9973+0*X)";
  Abtaster frei(formel, 10'000'000);
  const std::optional<Stuetzwert> ganz = frei(0.0);
  ASSERT_TRUE(ganz);
  EXPECT_TRUE(ganz->Gueltig());
  Abtaster begrenzt(formel, 10'000'000);
  const Rechenschranke schranke(250'000);
  EXPECT_THROW(begrenzt(0.0), Abgebrochen);
}

TEST_F(Stuetzwerte, ACalledOffJobStopsAtItsNextEvaluation) {
  std::atomic<bool> abbruch = false;
  Abtaster f("X^2", 1'000'000);
  const Rechenschranke schranke(std::numeric_limits<std::int64_t>::max(), &abbruch);
  EXPECT_TRUE(f(1.0).has_value());
  abbruch = true;
  EXPECT_THROW(f(2.0), Abgebrochen);
  EXPECT_EQ(f.Auswertungen(), 1);
}

// A job on a worker is called off from the owner's thread while it runs;
// the bound is the worker's own and leaves the owner's thread unbounded.
TEST_F(Stuetzwerte, AJobOnAnotherThreadIsCalledOffThroughItsFlag) {
  std::atomic<bool> abbruch = false;
  std::atomic<long> werte = 0;
  std::atomic<bool> gestoppt = false;
  std::thread faden([&] {
    const Rechenschranke schranke(std::numeric_limits<std::int64_t>::max(), &abbruch);
    Abtaster f("SIN(X)", std::numeric_limits<std::int64_t>::max());
    try {
      for (;;) {
        f(0.5);
        ++werte;
      }
    } catch (const Abgebrochen&) {
      gestoppt = true;
    }
  });
  while (werte.load() < 100) std::this_thread::yield();
  EXPECT_EQ(Rechenschranke::Aktuell(), nullptr);
  abbruch = true;
  faden.join();
  EXPECT_TRUE(gestoppt.load());
}

}  // namespace
}  // namespace lumora::numerik::test
