// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/wertebereich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace n = lumora::numerik;

namespace {

TEST(Wertebereich, SmallestAndLargestDefinedValue) {
  struct Fall {
    const char* formel;
    n::Abtastgitter gitter;
    std::vector<double> stellen;
    std::optional<n::Wertespanne> erwartet;
  };
  const Fall faelle[] = {
      // The ends of the grid are samples.
      {"EXP(X)", {0, 4, 826}, {}, n::Wertespanne{1, std::exp(4.0)}},
      // Undefined values are left out: the root has none left of 0.
      {"WURZEL(X)", {-1, 1, 10}, {}, n::Wertespanne{0, 1}},
      // The pole at 0 is a failing sample, its neighbours count.
      {"1/X", {-1, 1, 10}, {}, n::Wertespanne{-5, 5}},
      // A node off the grid counts too.
      {"X*X", {0, 1, 4}, {2}, n::Wertespanne{0, 4}},
      // Beyond the double range is no value to fit.
      {"EXP(X)", {0, 1000, 1}, {}, n::Wertespanne{1, 1}},
      // Nothing defined at all.
      {"LN(X-5)", {0, 1, 100}, {}, std::nullopt},
      {"SIN(", {0, 1, 100}, {}, std::nullopt},
  };
  for (const auto& f : faelle) {
    const auto spanne = n::Wertebereich(f.formel, f.gitter, f.stellen);
    ASSERT_EQ(spanne.has_value(), f.erwartet.has_value()) << f.formel;
    if (!spanne) continue;
    EXPECT_NEAR(spanne->klein, f.erwartet->klein, 1e-12 * std::abs(f.erwartet->klein)) << f.formel;
    EXPECT_NEAR(spanne->gross, f.erwartet->gross, 1e-12 * std::abs(f.erwartet->gross)) << f.formel;
  }
}

}  // namespace
