// SPDX-License-Identifier: GPL-3.0-or-later
// An evaluation of an ordinary formula allocates nothing: the prepared text
// and the save stack live on the call stack. Counts every operator new of
// this program (hence its own executable, and none in the sanitizer build).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "formula/formula.h"

namespace {
std::size_t anforderungen = 0;
volatile double ergebnis = 0;
}  // namespace

void* operator new(std::size_t groesse) {
  ++anforderungen;
  if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) {
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace lumora::formula {
namespace {

TEST(Allokation, NoneForAnEvaluation) {
  FormelZuruecksetzen();
  Formel1 = "X^2-1";
  const std::string formeln[] = {
      "0,5*X^2-1,25*X+3",
      "3,14159*X^2-2,71828*X+1,41421+SIN(X)*COS(X)",
      "(-X^2)+[X]*|X|-LOG(8;2)+F1(X)+GAMMA(X+5)+EXPP(X;2)",
      "SQR(X)/K0+PI*MCARLO(10)+AI(X)+SN(X)+EULERPHI(12)+SI(1)",
      std::string(150, '(') + "X" + std::string(150, ')'),
  };
  const std::size_t vorher = anforderungen;
  for (const auto& f : formeln) {
    for (double x = -2; x <= 2; x += 0.25) {
      // A volatile store the compiler must perform, so no evaluation is
      // dropped or folded away.
      ergebnis = Funktionswert(f, x);
    }
  }
  EXPECT_EQ(anforderungen, vorher);
}

}  // namespace
}  // namespace lumora::formula
