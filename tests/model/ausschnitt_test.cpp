// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ausschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model.h"

namespace m = lumora::model;

namespace {

// The fixed frame must give the pixels the parabola view has always given.
TEST(Ausschnitt, TheStandardMappingGivesTheFixedFramesPixels) {
  // The column and row fix where x = 0 and y = 0 fall; the standard mapping built from them must
  // give exactly the pixels and units of the free functions that take the same origin.
  const std::int32_t spalte = 331 + 50;
  const std::int32_t zeile = 531;
  const m::Abbildung abb = m::Standardabbildung(spalte, zeile);
  // The values cover zero, both signs, tiny steps and magnitudes far beyond the pixel range, so
  // both paths must also clamp the same way (1e30 units give 100000 pixels in the model tests).
  const long double werte[] = {0.0L, 1.0L,  -7.0L, 0.01L, -0.01L, 2.5L / 50, 1e-12L, 3.14159265358979L,
                               1e5L, -1e30L};
  for (const long double u : werte) {
    EXPECT_EQ(abb.x.Pixel(u), m::Pixelx(u, spalte)) << static_cast<double>(u);
    EXPECT_EQ(abb.y.Pixel(u), m::Pixely(u, zeile)) << static_cast<double>(u);
  }
  // The pixels lie on both sides of each origin, on the origins themselves and below zero.
  for (const std::int32_t p : {0, 1, 330, 331, 381, 500, 825, -40}) {
    EXPECT_EQ(abb.x.Einheit(p), m::Einheitenx(p, spalte)) << p;
    EXPECT_EQ(abb.y.Einheit(p), m::Einheiteny(p, zeile)) << p;
  }
}

TEST(Ausschnitt, AMappingPutsTheCornersOnTheBoxEdges) {
  struct Fall {
    m::Ausschnitt a;
    int breite, hoehe;
  };
  // The cases are an ordinary window, a square one of span 0.001 near the smallest valid span, and
  // a wide x against a narrow y in a lower box.
  const Fall faelle[] = {
      {{-7, 8, -2, 10}, 826, 661}, {{0, 0.001, 0, 0.001}, 826, 661}, {{-1000, 1000, -1, 1}, 826, 475}};
  for (const auto& f : faelle) {
    // With false, x and y get their own scales, so each axis fills its side of the box.
    const m::Abbildung abb = m::AbbildungFuer(f.a, f.breite, f.hoehe, false);
    // Genau gives the unrounded pixel: xmin lands on column 0 and xmax on the width, while y runs
    // downward, so ymax lands on row 0 and ymin on the height.
    EXPECT_NEAR(static_cast<double>(abb.x.Genau(f.a.xmin)), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(abb.x.Genau(f.a.xmax)), f.breite, 1e-6);
    EXPECT_NEAR(static_cast<double>(abb.y.Genau(f.a.ymax)), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(abb.y.Genau(f.a.ymin)), f.hoehe, 1e-6);
    // Turning the box back into units must give the window again, to within a trillionth of each
    // span.
    const m::Ausschnitt zurueck = m::SichtbarerAusschnitt(abb, f.breite, f.hoehe);
    const double tx = (f.a.xmax - f.a.xmin) * 1e-12;
    const double ty = (f.a.ymax - f.a.ymin) * 1e-12;
    EXPECT_NEAR(zurueck.xmin, f.a.xmin, tx);
    EXPECT_NEAR(zurueck.xmax, f.a.xmax, tx);
    EXPECT_NEAR(zurueck.ymin, f.a.ymin, ty);
    EXPECT_NEAR(zurueck.ymax, f.a.ymax, ty);
  }
}

TEST(Ausschnitt, EqualUnitsTakeTheSmallerScaleAndCentre) {
  // 15 units across 826 pixels, 2 units down 661: x decides.
  const m::Ausschnitt a{-7, 8, 0, 2};
  // With true, both axes take the smaller scale: x gives 826 / 15 ≈ 55.07 pixels per unit and y
  // gives 661 / 2 = 330.5, so x decides and y gets the same scale with its sign flipped.
  const m::Abbildung abb = m::AbbildungFuer(a, 826, 661, true);
  EXPECT_EQ(abb.x.Massstab, -abb.y.Massstab);
  EXPECT_NEAR(static_cast<double>(abb.x.Massstab), 826.0 / 15, 1e-12);
  EXPECT_NEAR(static_cast<double>(abb.y.Genau(1)), 661.0 / 2, 1e-9);  // the middle of y in the middle
  // At 55.07 pixels per unit the 661 rows show about 12 units of y, so the visible window reaches
  // beyond 0 and 2 on both sides.
  const m::Ausschnitt sichtbar = m::SichtbarerAusschnitt(abb, 826, 661);
  EXPECT_LT(sichtbar.ymin, 0);
  EXPECT_GT(sichtbar.ymax, 2);
}

TEST(Ausschnitt, ZoomKeepsThePointUnderTheCursor) {
  const m::Ausschnitt a{-7, 8, -2, 10};
  const double ux = 1.3, uy = 0.7;
  // Both directions are checked; the span comes out as 15 divided by the factor.
  for (const double faktor : {m::Zoomfaktor, 1 / m::Zoomfaktor}) {
    const m::Ausschnitt z = m::Gezoomt(a, faktor, ux, uy, m::Zoomachsen::Beide);
    const m::Abbildung vorher = m::AbbildungFuer(a, 826, 661, false);
    const m::Abbildung nachher = m::AbbildungFuer(z, 826, 661, false);
    EXPECT_NEAR(static_cast<double>(nachher.x.Genau(ux)), static_cast<double>(vorher.x.Genau(ux)), 1e-9);
    EXPECT_NEAR(static_cast<double>(nachher.y.Genau(uy)), static_cast<double>(vorher.y.Genau(uy)), 1e-9);
    EXPECT_NEAR((z.xmax - z.xmin) * faktor, 15, 1e-12);
  }
  // A factor of 2 on x alone halves 15 to 7.5 and leaves y as it was; on y alone 12 becomes 6.
  const m::Ausschnitt nurX = m::Gezoomt(a, 2, 0, 0, m::Zoomachsen::NurX);
  EXPECT_EQ(nurX.ymin, a.ymin);
  EXPECT_EQ(nurX.ymax, a.ymax);
  EXPECT_EQ(nurX.xmax - nurX.xmin, 7.5);
  const m::Ausschnitt nurY = m::Gezoomt(a, 2, 0, 0, m::Zoomachsen::NurY);
  EXPECT_EQ(nurY.xmin, a.xmin);
  EXPECT_EQ(nurY.ymax - nurY.ymin, 6);
}

TEST(Ausschnitt, AtTheLimitZoomingDoesNothing) {
  // The spans of 1.1e-9 lie just above the smallest valid span of 1e-9, and zooming in would take
  // them below it, so the window stays as it was.
  const m::Ausschnitt eng{1, 1 + 1.1e-9, 2, 2 + 1.1e-9};
  EXPECT_EQ(m::Gezoomt(eng, m::Zoomfaktor, 1, 2, m::Zoomachsen::Beide), eng);
  const m::Ausschnitt weit{-9e5, 9e5, -1, 1};
  // Growing x by the zoom factor would leave ±10^6, so x keeps its ends, while y is judged on its
  // own and still grows.
  const m::Ausschnitt z = m::Gezoomt(weit, 1 / m::Zoomfaktor, 0, 0, m::Zoomachsen::Beide);
  EXPECT_EQ(z.xmin, weit.xmin);  // x would leave +-10^6
  EXPECT_EQ(z.xmax, weit.xmax);
  EXPECT_NEAR(z.ymax - z.ymin, 2 * m::Zoomfaktor, 1e-12);  // y still may grow
  // A factor of NaN or 0 leaves the window unchanged.
  EXPECT_EQ(m::Gezoomt(weit, std::numeric_limits<double>::quiet_NaN(), 0, 0, m::Zoomachsen::Beide), weit);
  EXPECT_EQ(m::Gezoomt(weit, 0, 0, 0, m::Zoomachsen::Beide), weit);
}

TEST(Ausschnitt, PanningStopsAtTheBound) {
  const m::Ausschnitt a{-7, 8, -2, 10};
  // A plain shift adds the distance to both ends of each axis.
  EXPECT_EQ(m::Verschoben(a, 1.5, -2), (m::Ausschnitt{-5.5, 9.5, -4, 8}));
  // A shift far past the bound stops with the edge on the bound, and the span stays 15.
  const m::Ausschnitt rand = m::Verschoben(a, 2e6, -2e6);
  EXPECT_EQ(rand.xmax, m::Ausschnittgrenze);
  EXPECT_EQ(rand.xmax - rand.xmin, 15);
  EXPECT_EQ(rand.ymin, -m::Ausschnittgrenze);
  EXPECT_TRUE(m::GueltigerAusschnitt(rand));
  // An infinite shift is refused as a whole.
  EXPECT_EQ(m::Verschoben(a, std::numeric_limits<double>::infinity(), 0), a);
}

TEST(Ausschnitt, FittingAddsMarginsAndIncludesZero) {
  // Each case reads as follows: x gets a margin of 5% of |b - a| on each side, y is first widened
  // to include 0 and then gets 5% of that span. For example, y from 1 to e^4 becomes 0 to e^4,
  // with a margin of 0.05·e^4.
  struct Fall {
    double a, b, yklein, ygross;
    m::Ausschnitt erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      // EXP(X) on [0; 4]: from 1 to e^4, widened to 0.
      {0, 4, 1, std::exp(4.0), {-0.2, 4.2, -0.05 * std::exp(4.0), 1.05 * std::exp(4.0)}},
      // SIN on [0; pi]: 0 is already inside.
      {0, 2, -1, 1, {-0.1, 2.1, -1.1, 1.1}},
      // b left of a: the same picture.
      {4, 0, 2, 3, {-0.2, 4.2, -0.15, 3.15}},
      // f = 0 and a = b: one unit around the middle.
      {1, 1, 0, 0, {0.5, 1.5, -0.5, 0.5}},
      // values beyond the bound are held to it.
      {0, 1, -5e8, 5e8, {-0.05, 1.05, -1e6, 1e6}},
  };
  // clang-format on
  for (const auto& f : faelle) {
    const auto e = m::Eingepasst(f.a, f.b, f.yklein, f.ygross);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->xmin, f.erwartet.xmin, 1e-12);
    EXPECT_NEAR(e->xmax, f.erwartet.xmax, 1e-12);
    // The y tolerance is relative, since y ends reach 1e6.
    EXPECT_NEAR(e->ymin, f.erwartet.ymin, 1e-9 * std::max(1.0, std::abs(f.erwartet.ymin)));
    EXPECT_NEAR(e->ymax, f.erwartet.ymax, 1e-9 * std::max(1.0, std::abs(f.erwartet.ymax)));
    EXPECT_TRUE(m::GueltigerAusschnitt(*e));
  }
  // A NaN value gives no window at all.
  EXPECT_FALSE(m::Eingepasst(0, 1, std::numeric_limits<double>::quiet_NaN(), 1).has_value());
  // A span below the smallest is opened to it.
  const auto schmal = m::Eingepasst(0.5, 0.5 + 1e-12, 3, 3);
  // The span of 1e-12 lies below the smallest valid span of 1e-9.
  ASSERT_TRUE(schmal.has_value());
  EXPECT_TRUE(m::GueltigerAusschnitt(*schmal));
}

TEST(Ausschnitt, ValidityChecksBoundsAndSpans) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    m::Ausschnitt a;
    bool gueltig;
  };
  // The cases are reversed ends, a zero span, 1e-10 below the smallest span, 1e-9 exactly at it,
  // ±10^6 exactly on the bound, a hair past it, NaN, and 1e300.
  const Fall faelle[] = {
      {{-7, 8, -2, 10}, true},           {{8, -7, -2, 10}, false}, {{0, 0, -2, 10}, false},
      {{0, 1e-10, 0, 1}, false},         {{0, 1e-9, 0, 1}, true},  {{-1e6, 1e6, -1, 1}, true},
      {{-1.0000001e6, 0, -1, 1}, false}, {{0, 1, nan, 1}, false},  {{0, 1, 0, 1e300}, false}};
  for (const auto& f : faelle)
    EXPECT_EQ(m::GueltigerAusschnitt(f.a), f.gueltig)
        << f.a.xmin << " " << f.a.xmax << " " << f.a.ymin << " " << f.a.ymax;
}

}  // namespace
