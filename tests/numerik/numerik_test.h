// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the numeric layer's tests: a fixture that starts from the
// interpreter's initial state, and names for the reasons in messages.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "formula/formula.h"
#include "numerik/ergebnis.h"

namespace lumora::numerik {

inline std::ostream& operator<<(std::ostream& os, Ursache u) {
  switch (u) {
    case Ursache::Keine:
      return os << "Keine";
    case Ursache::Status:
      return os << "Status";
    case Ursache::Grenzwert:
      return os << "Grenzwert";
    case Ursache::KeineKonvergenz:
      return os << "KeineKonvergenz";
    case Ursache::Aufwand:
      return os << "Aufwand";
    case Ursache::Ueberlauf:
      return os << "Ueberlauf";
    case Ursache::Eingabe:
      return os << "Eingabe";
    case Ursache::Pol:
      return os << "Pol";
  }
  return os << "?";
}

namespace test {

class Numerik : public testing::Test {
 protected:
  void SetUp() override { formula::FormelZuruecksetzen(); }
  void TearDown() override { formula::FormelZuruecksetzen(); }
};

inline constexpr double Pi = 3.141592653589793;

}  // namespace test
}  // namespace lumora::numerik
