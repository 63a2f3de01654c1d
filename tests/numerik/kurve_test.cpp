// SPDX-License-Identifier: GPL-3.0-or-later
// Curve pieces: one piece for smooth functions however steep, breaks at
// poles, jumps and gaps, the border of the domain reached.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numerik/kurve.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

// The plot at its start size: x from -4,02 to 4,24 every 2 pixels, y from
// -6,6 to 4, 50 pixels a unit.
constexpr Abtastgitter Gitter{-4.02, 4.24, 413};
constexpr Sichtband Band{-6.6, 4.0, 0.02};

class Kurven : public Numerik {};

std::size_t Punktzahl(const Kurve& k) {
  std::size_t n = 0;
  for (const Kurvenstueck& s : k.stuecke) {
    n += s.size();
  }
  return n;
}

// Smooth (also very steep, or with a vertical tangent) functions stay in one
// piece that runs through every sample from x0 to x1.
TEST_F(Kurven, SmoothFunctionsStayWhole) {
  for (const char* formel :
       {"SIN(X)+2", "X^2", "EHOCH(X)", "EHOCH(3*X)-4", "0-EHOCH(0-X)", "ARCTAN(1000*X)", "ARCTAN(1000000*X)",
        "WURZEL3(X)", "10*SIN(20*X)", "GAMMA(X+5)*BESSJ0(X)", "ABS(X-0,3)"}) {
    SCOPED_TRACE(formel);
    const Kurve k = Kurvenstuecke(formel, Gitter, Band);
    EXPECT_TRUE(k.vollstaendig);
    ASSERT_EQ(k.stuecke.size(), 1u);
    const Kurvenstueck& s = k.stuecke.front();
    EXPECT_EQ(s.size(), 414u);
    EXPECT_EQ(s.front().x, Gitter.x0);
    EXPECT_EQ(s.back().x, Gitter.x1);
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end(), [](const Punkt& p, const Punkt& q) { return p.x < q.x; }));
  }
}

// Poles: no piece holds points on both sides of one, and the number of
// pieces is known.
struct Pole {
  std::string formel;
  std::vector<double> stellen;
  std::size_t stuecke;
  const char* warum;
};

TEST_F(Kurven, PolesSeparate) {
  const double p = Pi / 2.0;
  const Pole faelle[] = {
      {"1/X", {0.0}, 2, "pole on a sample"},
      {"1/(X-0,3)", {0.3}, 2, "pole between samples"},
      {"1/(X-0,3011)", {0.3011}, 2, "pole close to a sample"},
      {"TAN(X)", {-p, p}, 3, "two poles, values up to the cap"},
      {"1/X^2", {0.0}, 2, "even pole: no sign change"},
      {"1/(X-0,3)+1/(X+2,5)", {-2.5, 0.3}, 3, "two poles"},
  };
  for (const Pole& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.formel << ": " << f.warum);
    const Kurve k = Kurvenstuecke(f.formel, Gitter, Band);
    EXPECT_TRUE(k.vollstaendig);
    for (const Kurvenstueck& s : k.stuecke) {
      for (const double x : f.stellen) {
        const bool links = std::any_of(s.begin(), s.end(), [&](const Punkt& q) { return q.x < x; });
        const bool rechts = std::any_of(s.begin(), s.end(), [&](const Punkt& q) { return q.x > x; });
        EXPECT_FALSE(links && rechts) << "a piece runs across x = " << x;
      }
    }
    EXPECT_EQ(k.stuecke.size(), f.stuecke);
  }
}

// Steps of height 1 (50 pixels): no piece has a line as high as a step, and
// each step starts a piece.
TEST_F(Kurven, JumpsSeparate) {
  const struct {
    const char* formel;
    std::size_t stuecke;
  } faelle[] = {
      {"SGN(X-0,111)", 2},  // one step between samples
      {"[X]", 10},          // floor steps at -4 ... 4
      {"FRAC(X)+3", 9},     // saw teeth at -4 ... 4, none at 0
      {"X%3", 9},           // rounded operands: a step at every half, -3,5 ... 3,5
      {"INT(X)", 10},       // the language's whole part: steps at -4 ... 4
      {"HEAVISIDE(X)", 3},  // ordinary here; its value 0,5 at 0 a piece of one point
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.formel);
    const Kurve k = Kurvenstuecke(f.formel, Gitter, Band);
    for (const Kurvenstueck& s : k.stuecke) {
      for (std::size_t i = 1; i < s.size(); ++i) {
        EXPECT_LT(std::abs(s[i].y - s[i - 1].y), 0.5) << "a vertical at x = " << s[i].x;
      }
    }
    EXPECT_EQ(k.stuecke.size(), f.stuecke);
  }
}

// At any zoom: no line of a piece that the band shows runs across a pole or
// a jump, and an oscillation too fast for the columns fills the band instead
// of breaking apart. Each case names where f is not continuous (first place
// and period; period 0 for a single place) and the band's share that the
// lines must cover (0 for none asked).
struct Zoomfall {
  const char* formel;
  Abtastgitter gitter;
  Sichtband band;
  double unstetigAb;
  double periode;
  double gefuellt;
  const char* warum;
};

// A continuous f: no place lies anywhere.
constexpr double Nirgends = std::numeric_limits<double>::quiet_NaN();

// Does (a; b] hold a place where f is not continuous?
bool Unstetig(const Zoomfall& f, double a, double b) {
  const double links = std::min(a, b);
  const double rechts = std::max(a, b);
  if (f.periode == 0) return links < f.unstetigAb && f.unstetigAb <= rechts;
  const double k = std::ceil((links - f.unstetigAb) / f.periode);
  return f.unstetigAb + k * f.periode <= rechts;
}

// The share of the band that the lines of all pieces cover, by rows of one
// pixel.
double Gefuellt(const Kurve& k, const Sichtband& band) {
  const int zeilen = static_cast<int>(std::lround((band.yOben - band.yUnten) / band.pixel));
  std::vector<bool> getroffen(static_cast<std::size_t>(zeilen), false);
  const auto zeile = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - band.yUnten) / band.pixel)), 0, zeilen - 1);
  };
  for (const Kurvenstueck& s : k.stuecke) {
    for (std::size_t i = 1; i < s.size(); ++i) {
      const double unten = std::min(s[i - 1].y, s[i].y);
      const double oben = std::max(s[i - 1].y, s[i].y);
      if (oben < band.yUnten || unten > band.yOben) continue;
      for (int z = zeile(unten); z <= zeile(oben); ++z) getroffen[static_cast<std::size_t>(z)] = true;
    }
  }
  return static_cast<double>(std::count(getroffen.begin(), getroffen.end(), true)) / zeilen;
}

TEST_F(Kurven, NoFalseVerticalsAtAnyZoom) {
  // 826 x 661 pixels as the plot samples them: two columns beyond each edge.
  const auto gitter = [](double x0, double x1) {
    const double spalte = (x1 - x0) / 826;
    return Abtastgitter{x0 - 2 * spalte, x1 + 2 * spalte, 830};
  };
  const auto band = [](double unten, double oben) { return Sichtband{unten, oben, (oben - unten) / 661}; };
  const double p = Pi / 2.0;
  const Zoomfall faelle[] = {
      {"1/X", gitter(-4, 4), band(-6, 4), 0.0, 0, 0, "pole in the standard frame"},
      {"1/X", gitter(-0.001, 0.001), band(-1e4, 1e4), 0.0, 0, 0, "pole zoomed in"},
      {"1/X", gitter(-1000, 1000), band(-1, 1), 0.0, 0, 0, "pole zoomed out"},
      {"TAN(X)", gitter(-4, 4), band(-6, 4), p, Pi, 0, "poles in the standard frame"},
      {"TAN(X)", gitter(-1000, 1000), band(-1, 1), p, Pi, 0, "a pole in most columns"},
      {"TAN(X)", gitter(p - 1e-6, p + 1e-6), band(-1e7, 1e7), p, 0, 0, "one pole zoomed far in"},
      {"SGN(X-0,1234)", gitter(-4, 4), band(-6, 4), 0.1234, 0, 0, "a jump"},
      {"SGN(X-0,1234)", gitter(0.1234 - 1e-7, 0.1234 + 1e-7), band(-2, 2), 0.1234, 0, 0, "a jump zoomed in"},
      {"SGN(X-0,1234)", gitter(-1000, 1000), band(-2, 2), 0.1234, 0, 0, "a jump zoomed out"},
      {"[X]", gitter(-100, 100), band(-10, 10), 0.0, 1, 0, "steps of 33 pixels"},
      {"[X]", gitter(-1000, 1000), band(-3, 3), 0.0, 1, 0, "several steps of 110 pixels a column"},
      {"[X]", gitter(-1652, 1668), band(-100, 100), 0.0, 1, 0, "four steps a column, each 3 pixels"},
      {"[4*X]/4", gitter(-100, 100), band(-3, 3), 0.0, 0.25, 0, "a fine staircase"},
      {"SIN(1/X)", gitter(-0.01, 0.01), band(-1, 1), 0.0, 0, 0.95, "oscillations faster than the columns"},
      {"SIN(X)", gitter(-1000, 1000), band(-1, 1), Nirgends, 0, 0.99, "0,4 periods a column"},
      {"SIN(X)", gitter(-1e5, 1e5), band(-1, 1), Nirgends, 0, 0.99, "40 periods a column"},
  };
  for (const Zoomfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.formel << " on [" << f.gitter.x0 << "; " << f.gitter.x1
                                    << "]: " << f.warum);
    const Kurve k = Kurvenstuecke(f.formel, f.gitter, f.band);
    EXPECT_TRUE(k.vollstaendig);
    ASSERT_FALSE(k.stuecke.empty());
    for (const Kurvenstueck& s : k.stuecke) {
      for (std::size_t i = 1; i < s.size(); ++i) {
        const Punkt& a = s[i - 1];
        const Punkt& b = s[i];
        const bool sichtbar = std::min(a.y, b.y) <= f.band.yOben && std::max(a.y, b.y) >= f.band.yUnten;
        const bool hoch = std::abs(b.y - a.y) > 2 * f.band.pixel;
        if (sichtbar && hoch) {
          EXPECT_FALSE(Unstetig(f, a.x, b.x)) << "a vertical from x = " << a.x << " to " << b.x;
        }
      }
    }
    if (f.gefuellt > 0) {
      EXPECT_GE(Gefuellt(k, f.band), f.gefuellt);
    }
  }
}

// An oscillation too fast for the columns is drawn whole, through every
// sample: a continuous f shows no gap however it turns.
TEST_F(Kurven, FastOscillationsStayWhole) {
  const Kurve k = Kurvenstuecke("SIN(X)", Abtastgitter{-1000, 1000, 830}, Sichtband{-1, 1, 2.0 / 661});
  EXPECT_TRUE(k.vollstaendig);
  ASSERT_EQ(k.stuecke.size(), 1u);
  EXPECT_EQ(k.stuecke[0].size(), 831u);
}

// Where the domain ends between samples the piece reaches its border.
TEST_F(Kurven, TheEdgeOfTheDomain) {
  const Kurve wurzel = Kurvenstuecke("WURZEL(X)", Gitter, Band);
  ASSERT_EQ(wurzel.stuecke.size(), 1u);
  EXPECT_GE(wurzel.stuecke[0].front().x, 0.0);
  EXPECT_LT(wurzel.stuecke[0].front().x, 1e-6);

  const Kurve ln = Kurvenstuecke("LN(X)", Gitter, Band);
  ASSERT_EQ(ln.stuecke.size(), 1u);
  EXPECT_GT(ln.stuecke[0].front().x, 0.0);
  EXPECT_LT(ln.stuecke[0].front().x, 1e-6);
  EXPECT_LT(ln.stuecke[0].front().y, -13.0);  // heads off the bottom of the band

  const Kurve kreis = Kurvenstuecke("WURZEL(1-X^2)", Gitter, Band);
  ASSERT_EQ(kreis.stuecke.size(), 1u);
  EXPECT_NEAR(kreis.stuecke[0].front().x, -1.0, 1e-6);
  EXPECT_NEAR(kreis.stuecke[0].back().x, 1.0, 1e-6);

  // A gap inside that no sample hits: found by the jump check, both borders
  // sought.
  const Kurve luecke = Kurvenstuecke("WURZEL(X^2-0,0001)", Gitter, Band);
  ASSERT_EQ(luecke.stuecke.size(), 2u);
  EXPECT_NEAR(luecke.stuecke[0].back().x, -0.01, 1e-6);
  EXPECT_NEAR(luecke.stuecke[1].front().x, 0.01, 1e-6);
}

// No line to a node whose status is not 0: nothing at all for a formula that
// fails everywhere.
TEST_F(Kurven, NoValidNodesNoCurve) {
  for (const char* formel : {"2X+1", "sin(X)", "LN(0-X^2)", ""}) {
    SCOPED_TRACE(formel);
    const Kurve k = Kurvenstuecke(formel, Gitter, Band);
    EXPECT_TRUE(k.stuecke.empty());
    EXPECT_TRUE(k.vollstaendig);
  }
}

// Every point of every piece is a valid value of f; huge values stay as they
// are (the plot clips), but never beyond the double range.
TEST_F(Kurven, PointsAreValuesOfF) {
  for (const char* formel : {"1/X", "TAN(X)", "GAMMA(X)", "LN(X)", "MCARLO(0)*10"}) {
    SCOPED_TRACE(formel);
    formula::FormelZuruecksetzen();
    const Kurve k = Kurvenstuecke(formel, Gitter, Band);
    for (const Kurvenstueck& s : k.stuecke) {
      ASSERT_FALSE(s.empty());
      for (const Punkt& q : s) {
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        EXPECT_GE(q.x, Gitter.x0);
        EXPECT_LE(q.x, Gitter.x1);
      }
    }
  }
  const Kurve k = Kurvenstuecke("1/X", Gitter, Band);
  for (const Kurvenstueck& s : k.stuecke) {
    for (const Punkt& q : s) {
      EXPECT_EQ(q.y, 1.0 / q.x);
    }
  }
}

// A segment that never meets the band is not examined: what cannot be seen
// cannot show a false vertical, and it costs nothing.
TEST_F(Kurven, ConnectedOutsideTheBand) {
  const Kurve k = Kurvenstuecke("SGN(X-0,111)+100", Gitter, Band);
  EXPECT_EQ(k.stuecke.size(), 1u);
  const Kurve sichtbar = Kurvenstuecke("SGN(X-0,111)+100", Gitter, Sichtband{95.0, 105.0, 0.02});
  EXPECT_EQ(sichtbar.stuecke.size(), 2u);
  // The band may be given upside down.
  const Kurve verkehrt = Kurvenstuecke("SGN(X-0,111)+100", Gitter, Sichtband{105.0, 95.0, 0.02});
  EXPECT_EQ(verkehrt.stuecke.size(), 2u);
}

TEST_F(Kurven, Grid) {
  const Kurve rueck = Kurvenstuecke("X", Abtastgitter{2.0, -2.0, 8}, Band);
  ASSERT_EQ(rueck.stuecke.size(), 1u);
  EXPECT_EQ(rueck.stuecke[0].size(), 9u);
  EXPECT_EQ(rueck.stuecke[0].front().x, 2.0);
  EXPECT_EQ(rueck.stuecke[0].back().x, -2.0);
  EXPECT_EQ(rueck.stuecke[0][4].x, 0.0);

  EXPECT_EQ(Punktzahl(Kurvenstuecke("X", Abtastgitter{0.0, 1.0, 0}, Band)), 2u);
  EXPECT_EQ(Punktzahl(Kurvenstuecke("X", Abtastgitter{0.0, 1.0, 1000000}, Band)),
            static_cast<std::size_t>(MaxKurvenschritte) + 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Kurvenstuecke("X", Abtastgitter{nan, 1.0, 10}, Band).stuecke.empty());
}

// A formula so long and costly that the work bound ends the sampling: the
// pieces stop there and say so.
TEST_F(Kurven, TheWorkBoundReportsIncomplete) {
  std::string lang;
  for (int i = 0; i < 30; ++i) {
    lang += "EULERPHI(9973+X)+";
  }
  lang += "1";
  const Kurve k = Kurvenstuecke(lang, Gitter, Band);
  EXPECT_FALSE(k.vollstaendig);
  EXPECT_LT(Punktzahl(k), 100u);
}

}  // namespace
}  // namespace lumora::numerik::test
