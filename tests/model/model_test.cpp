// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace m = lumora::model;

namespace {

struct RundungsFall {
  long double x;
  std::int32_t erwartet;
};

// Values are held to ±100000 first and then rounded half to even. 330.5 gives 330, but
// 330.500000000000016L lies above the half in long double and gives 331. 99999.5 rounds to 100000,
// which the clamp still allows.
TEST(Gerundet, ClampsAndRoundsHalfToEven) {
  const long double inf = std::numeric_limits<long double>::infinity();
  // clang-format off
  const RundungsFall faelle[] = {
      {-100000.4L, -100000}, {100000.6L, 100000}, {2.5L, 2},          {3.5L, 4},
      {-2.5L, -2},           {0.5L, 0},           {-0.5L, 0},         {1.5L, 2},
      {99999.5L, 100000},    {-99999.5L, -100000}, {330.500000000000016L, 331},
      {330.5L, 330},         {1e30L, 100000},     {-1e30L, -100000},  {inf, 100000},
      {-inf, -100000},       {-100000.0L, -100000}, {0.49999999L, 0},
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(m::Gerundet(f.x), f.erwartet) << static_cast<double>(f.x);
}

// NaN has no nearest integer and is mapped to 0.
TEST(Gerundet, NanGivesZero) { EXPECT_EQ(m::Gerundet(std::numeric_limits<long double>::quiet_NaN()), 0); }

class Designrahmen : public ::testing::Test {
 protected:
  // SetUp runs before each test, so every test starts from this one factor.
  void SetUp() override {
    // The scale of a 826 x 661 paint box: the height's quotient, formed in
    // extended precision and held as a double.
    modell.Faktor = static_cast<double>(661.0L / 400.0L);
  }
  m::Modell modell;
};

TEST_F(Designrahmen, ExtendedProductDecidesTheOrigin) {
  // The factor is 661/400 = 1.6525 as formed in long double and then stored as a double.
  EXPECT_GT(static_cast<long double>(modell.Faktor), 1.6525L);  // the double lies just above
  // Rounded to double first, the product would be exactly 330.5 and give 330.
  EXPECT_EQ(200.0 * modell.Faktor, 330.5);
  // Skaliert multiplies in extended precision: 200 times the stored double lies a hair above 330.5
  // and rounds to 331.
  EXPECT_EQ(m::Skaliert(200, modell.Faktor), 331);
  EXPECT_EQ(m::Achsenzeile(modell.Faktor), 531);
}

// For example, 90 · 1.6525 = 148.725 rounds to 149, 140 gives 231.35 → 231, 310 gives 512.275 →
// 512, 100 gives 165.25 → 165, and 210 gives 347.025 → 347.
TEST_F(Designrahmen, StartPositionsOfThePoints) {
  EXPECT_EQ(m::Skaliert(90, modell.Faktor), 149);
  EXPECT_EQ(m::Skaliert(140, modell.Faktor), 231);
  EXPECT_EQ(m::Skaliert(310, modell.Faktor), 512);
  EXPECT_EQ(m::Skaliert(100, modell.Faktor), 165);
  EXPECT_EQ(m::Skaliert(210, modell.Faktor), 347);
}

TEST_F(Designrahmen, HugeScaleIsClamped) {
  modell.Faktor = 1e300;
  // 200 · 1e300 is held to ±100000, and a NaN factor gives 0, as Gerundet does.
  EXPECT_EQ(m::Skaliert(200, modell.Faktor), 100000);
  EXPECT_EQ(m::Skaliert(-200, modell.Faktor), -100000);
  modell.Faktor = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(m::Skaliert(200, modell.Faktor), 0);
}

struct EinheitenFall {
  std::int32_t pixel;
  std::int32_t nullpunkt;
  double x;  // (pixel - L) / 50
  double y;  // (Achsenzeile - pixel) / 50
};

// For example, pixel 149 with the origin at 331 gives (149 − 331) / 50 = −3.64 for x and +3.64 for
// y. Pixel 100000 with the origin at −100000 gives 200000 / 50 = 4000.
TEST(Einheiten, FiftyPixelsPerUnitAroundTheAxes) {
  // clang-format off
  const EinheitenFall faelle[] = {
      {331, 331, 0, 0},       {149, 331, -3.64, 3.64},  {512, 331, 3.62, -3.62},
      {231, 531, -6, 6},      {-48001, 331, -966.64, 966.64},
      {100000, -100000, 4000, -4000},
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_DOUBLE_EQ(m::Einheitenx(f.pixel, f.nullpunkt), f.x) << f.pixel;
    EXPECT_DOUBLE_EQ(m::Einheiteny(f.pixel, f.nullpunkt), f.y) << f.pixel;
    // And back to the same pixel.
    EXPECT_EQ(m::Pixelx(m::Einheitenx(f.pixel, f.nullpunkt), f.nullpunkt), f.pixel);
    EXPECT_EQ(m::Pixely(m::Einheiteny(f.pixel, f.nullpunkt), f.nullpunkt), f.pixel);
  }
  // Back to pixels in extended precision: 1.01 as a double lies just above
  // 1.01, so 50 times it is a hair above 50.5 and rounds up.
  EXPECT_EQ(m::Pixelx(1.01, 0), 51);
  // 1e30 units clamp to +100000 columns but −100000 rows, because y grows upward while rows grow
  // downward.
  EXPECT_EQ(m::Pixelx(1e30L, 0), 100000);
  EXPECT_EQ(m::Pixely(1e30L, 0), -100000);
}

// 64-bit values beyond the 32-bit range saturate to its ends, and values inside it pass through
// unchanged.
TEST(Begrenzt, SaturatesToInt32) {
  EXPECT_EQ(m::Begrenzt(0), 0);
  EXPECT_EQ(m::Begrenzt(-5), -5);
  EXPECT_EQ(m::Begrenzt(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(m::Begrenzt(-(std::int64_t{1} << 40)), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(m::Begrenzt(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::max());
}

TEST(Modell, ResetRestoresEveryInitialValue) {
  // Every field is changed first, so that the reset has something to undo.
  m::Modell modell;
  modell.Punkte[7] = {3, 4};
  modell.Modulnummer = 26;
  modell.Punktanzahl = 3;
  modell.Versatz = 50;
  modell.Zeiger = 9;
  modell.Schritt = 7;
  modell.Regler8 = 5;
  modell.Faktor = 2;
  modell.Koordinatensystem = modell.Gitter = modell.Millimeter = modell.Ziehen = modell.Simulationslauf =
      modell.Sperre = true;
  modell.Richtung = false;
  modell.LetztesModul = "26";
  modell.Funktionstext = "X";
  modell.StelleA = 1;
  modell.StelleB = 2;
  modell.Teilintervalle = 4;
  // Assigning a default-constructed model resets it. Schritt and Teilintervalle come back as 1 and
  // Richtung as true, not zero or false.
  modell = m::Modell{};
  EXPECT_EQ(modell.Punkte[7].x, 0);
  EXPECT_EQ(modell.Punkte[7].y, 0);
  EXPECT_EQ(modell.Modulnummer, 0);
  EXPECT_EQ(modell.Punktanzahl, 0);
  EXPECT_EQ(modell.Versatz, 0);
  EXPECT_EQ(modell.Zeiger, 0);
  EXPECT_EQ(modell.Schritt, 1);
  EXPECT_EQ(modell.Regler8, 0);
  EXPECT_EQ(modell.Faktor, 0.0);
  EXPECT_FALSE(modell.Koordinatensystem || modell.Gitter || modell.Millimeter || modell.Ziehen ||
               modell.Simulationslauf || modell.Sperre);
  EXPECT_TRUE(modell.Richtung);
  EXPECT_TRUE(modell.LetztesModul.empty());
  EXPECT_TRUE(modell.Funktionstext.empty());
  EXPECT_EQ(modell.StelleA, 0.0);
  EXPECT_EQ(modell.StelleB, 0.0);
  EXPECT_EQ(modell.Teilintervalle, 1);
}

}  // namespace
