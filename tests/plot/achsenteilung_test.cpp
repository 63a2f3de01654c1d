// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/achsenteilung.h"

#include <gtest/gtest.h>

#include <limits>

namespace p = lumora::plot;

namespace {

TEST(Achsenteilung, StepIsOneTwoOrFiveTimesAPowerOfTenWithTheLeastDistance) {
  struct Fall {
    double pixelProEinheit;
    double schritt;
  };
  // clang-format off
  const Fall faelle[] = {
      {50, 1},                    // the fixed frame: a number every unit
      {-50, 1},                   // y runs downward; the size counts
      {826 / 15.0, 1},            // 55 pixels a unit
      {40, 1},                    // exactly the least distance
      {39.9, 2},
      {661 / 2.0, 0.2},           // 66 pixels every 0,2
      {826 / 0.001, 5e-5},        // [0; 0,001] across the panel
      {826 / 2000.0, 100},        // [-1000; 1000]
      {1e-5, 5e6},
      {8e9, 5e-9},                // the smallest span across 826 pixels
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_DOUBLE_EQ(p::Teilungsschritt(f.pixelProEinheit), f.schritt) << f.pixelProEinheit;
  EXPECT_EQ(p::Teilungsschritt(0), 0);
  EXPECT_EQ(p::Teilungsschritt(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(p::Teilungsschritt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Achsenteilung, MarksAreWholeMultiplesInTheRange) {
  struct Fall {
    double lo, hi, schritt;
    std::vector<double> marken;
  };
  const Fall faelle[] = {
      {-7, 8, 5, {-5, 0, 5}},
      {-2.5, 2.5, 1, {-2, -1, 0, 1, 2}},
      {0.1, 0.9, 0.2, {0.2, 0.4, 0.6000000000000001, 0.8}},
      {-0.05, 0.05, 0.1, {0}},
      {0.31, 0.39, 0.1, {}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(p::Teilmarken(f.lo, f.hi, f.schritt), f.marken) << f.lo << " " << f.hi;
  // -0 never comes out; too many marks give none.
  const auto marken = p::Teilmarken(-1, 1, 1);
  ASSERT_EQ(marken.size(), 3u);
  EXPECT_FALSE(std::signbit(marken[1]));
  EXPECT_TRUE(p::Teilmarken(0, 1e6, 1e-6).empty());
  EXPECT_TRUE(p::Teilmarken(0, 1, 0).empty());
}

TEST(Achsenteilung, MarkTextsShowNoRoundingNoise) {
  struct Fall {
    double wert, schritt;
    const char* text;
  };
  // clang-format off
  const Fall faelle[] = {
      {3, 1, "3"},
      {-5, 5, "-5"},
      {0.6000000000000001, 0.2, "0,6"},
      {0.00015, 5e-5, "0,00015"},
      {5e-5, 5e-5, "5\xB7" "10^-5"},
      {1000, 100, "1000"},
      {2e15, 1e15, "2\xB7" "10^15"},
      {0, 0.2, "0"},
      {1.0000001, 1e-7, "1,0000001"},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(p::Markentext(f.wert, f.schritt), QString::fromLatin1(f.text)) << f.wert;
}

}  // namespace
