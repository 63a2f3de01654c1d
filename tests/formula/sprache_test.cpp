// SPDX-License-Identifier: GPL-3.0-or-later
// The formula language: preparation of the text, numbers, constants, names,
// grammar, brackets and the syntax errors with the values they leave.
#include <charconv>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "fall.h"

namespace lumora::formula::test {
namespace {

using std::numbers::pi;

class Sprache : public Interpreter {};

// Comma, blanks, the leading sign and "(-X^".
TEST_F(Sprache, Preparation) {
  const std::vector<Fall> faelle = {
      {"1,5*2", 0, 3, 0},
      {"1 000", 0, 1000, 0},
      {" 2 + 3 ", 0, 5, 0},
      {"   ", 0, 0, 1},  // one blank stays and cannot start a factor
      {"-X^2", 3, -9, 0},
      {"+X", 2, 2, 0},
      {"-+2", 0, 2, 1},  // "0-+2": the "+" is no factor, then adds 2
      {"(-X^2)", 3, -9, 0},
      {"2*(-X^2)", 3, -18, 0},
      {"(-X^2)+(-X^2)", 2, -8, 0},
      {"( - X ^ 2)", 3, -9, 0},  // blanks go first, then the pattern matches
      {"[-X^2]", 3, 9, 0},       // only the parenthesis has the rule
      {"(-X)^2", 3, 9, 0},
      {"(-2^2)", 0, 4, 0},
      {"1\t+2", 0, 1, 1},  // other white space is a syntax error
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

TEST_F(Sprache, Numbers) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"5.", 0, 5, 0},
      {".5", 0, 0.5, 0},
      {"0,25", 0, 0.25, 0},
      {"007", 0, 7, 0},
      {"1.2.3", 0, 1.2, 0},      // longest valid beginning, no status
      {"1\xE9" "5", 0, 1, 0},    // é ends the valid beginning
      {"2.5\xE9.7*2", 0, 5, 0},  // the whole run is stepped over
      {".", 0, 0, 0},
      {"3E2", 0, 3, 1},  // no exponent notation: "E" is read as an operator
      {"\xE9", 0, 0, 1},
      {"123456789012345678", 0, 1e10, 4},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// Long digit runs take a shorter road than the general reader; both must give
// the correctly rounded double, halfway cases (ties to even) included.
TEST_F(Sprache, LongNumbersAreRoundedCorrectly) {
  // clang-format off
  std::vector<std::string> texte = {
      "9007199254740993",      // 2^53 + 1: halfway, ties to the even 2^53
      "9007199254740995",      // halfway, ties up to 2^53 + 4
      "0.22634615384615384615", "0.1862637362637362637", "1234567890123456789",
      "9999999999999999999",   "0.0000000000000000001",  "123456789.0123456789"};
  // clang-format on
  std::uint64_t zustand = 88172645463325252u;  // xorshift: reproducible digits
  for (int n = 0; n < 20000; ++n) {
    zustand ^= zustand << 13;
    zustand ^= zustand >> 7;
    zustand ^= zustand << 17;
    const int stellen = 16 + static_cast<int>(zustand % 4);  // 16 to 19 digits
    std::string t = (std::to_string(zustand) + std::to_string(zustand >> 11))
                        .substr(0, static_cast<std::size_t>(stellen));
    const auto punkt = static_cast<std::size_t>((zustand >> 32) % (t.size() + 1));
    t.insert(punkt, ".");
    texte.push_back(t);
  }
  for (const auto& t : texte) {
    double erwartet = 0.0;
    std::from_chars(t.data(), t.data() + t.size(), erwartet, std::chars_format::fixed);
    const double gelesen = Funktionswert(t + "*1", 0.0);
    if (erwartet > Grenzwert) continue;  // capped, not a reading question
    ASSERT_EQ(gelesen, erwartet) << t;
  }
}

// Digit runs beyond the double range are read as the largest double or as 0.
TEST_F(Sprache, NumbersOutOfRange) {
  const std::string riesig = "1" + std::string(400, '0');
  const std::string winzig = "0." + std::string(400, '0') + "1";
  Pruefe({riesig, 0, 1e10, 4});
  Pruefe({riesig + "*0", 0, 1e10, 2});
  Pruefe({"-" + riesig, 0, -1.7976931348623157e308, 0, 1e-12});
  Pruefe({winzig + "+1", 0, 1, 0});
  Pruefe({riesig + "+" + riesig, 0, 1e10, 2});  // an infinite sum
}

TEST_F(Sprache, ConstantsAndParameters) {
  ParameterP = 2.5;
  ParameterQ = -4;
  ParameterR = 7;
  // clang-format off
  const std::vector<Fall> faelle = {
      {"PI", 0, pi, 0},
      {"PHI", 0, 1.618033988749895, 0},
      {"\xC9", 0, 2.718281828459045, 0},
      {"K0", 0, 2.506628274631, 0},
      {"K1", 0, 0.3183098861837907, 0},
      {"K2", 0, 9.869604401089358, 0},
      {"K3", 0, 1.772453850906, 0},
      {"K4", 0, 0.367879441171, 0},
      {"K5", 0, 7.38905609893, 0},
      {"K6", 0, 1.6487212707, 0},
      {"K7", 0, 0, 0},
      {"K9+1", 0, 1, 0},
      {"KX", 0, 2.506628274631, 0},  // K takes any next character
      {"K", 0, 2.506628274631, 0},
      {"2*K", 0, 5.013256549262, 0},
      {"P", 0, 2.5, 0},
      {"P+1", 0, 3.5, 0},
      {"PH", 0, 2.5, 0},      // "H" is the last character, never read
      {"PHX", 0, 2.5, 1},     // "H" read in operator position
      {"2*PI*P", 0, 5 * pi, 0},
      {"Q", 0, -4, 0},
      {"R*X", 3, 21, 0},
      {"X", -1.25, -1.25, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// What cannot start a factor, or cannot stand in operator position.
TEST_F(Sprache, SyntaxFaults) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"", 0, 0, 1},
      {"2+U", 0, 2, 1},
      {"2+Y", 0, 2, 1},
      {"2+Z", 0, 2, 1},
      {"x+1", 0, 0, 1},  // lower case is no factor and no operator
      {"2**3", 0, 0, 1},
      {"2X+1", 0, 2, 1},
      {"2(X)", 0, 2, 1},
      {"2X", 0, 2, 0},
      {"(2?3)+1", 0, 2, 1},  // "?" ends the bracket, "3" ends the text
      {"2+", 0, 2, 0},
      {"X*", 3, 3, 0},
      {"(2+3)X", 0, 5, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

TEST_F(Sprache, PrecedenceAndSigns) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"-2^2", 0, -4, 0},
      {"2^3^2", 0, 64, 0},
      {"2+3*4", 0, 14, 0},
      {"2*3+4", 0, 10, 0},
      {"8/2/2", 0, 2, 0},
      {"10-3-2", 0, 5, 0},
      {"1+2*3-4/2", 0, 5, 0},
      {"2+3*4^2", 0, 50, 0},
      {"2\xB7" "3+1", 0, 7, 0},
      {"2*-3", 0, -6, 0},
      {"0--3", 0, 3, 0},
      {"2^-2", 0, 0.25, 0},
      {"2*(3+4)", 0, 14, 0},
      {"(1+2)*(3+4)", 0, 21, 0},
      {"2^(1+1)*3", 0, 12, 0},
      {"1+2<3*4", 0, 3, 0},  // "<" is of level 1: (1+2)<(3*4)
      {"2*3>7", 0, 7, 0},
      {"X^2-3*X+2", 5, 12, 0},
      {"0,5*X^2-1,25*X+3", 2, 2.5, 0},
      {"0,5" "\xB7X^2-1,25\xB7X+3", -1, 4.75, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

TEST_F(Sprache, Brackets) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"[2.5]", 0, 2, 0},
      {"[-2.5]", 0, -3, 0},
      {"[-2]", 0, -3, 0},  // v - 1 is cut for every negative v
      {"[0]", 0, 0, 0},
      {"|-3|", 0, 3, 0},
      {"|2-5|*2", 0, 6, 0},
      {"(2+3]", 0, 5, 0},  // closers are interchangeable
      {"[2.7)", 0, 2, 0},
      {"|1-3)", 0, 2, 0},
      {"(2+3", 0, 5, 0},
      {"((2+3", 0, 5, 0},
      {"X)+1", 5, 5, 0},  // an outermost closer ends the evaluation
      {"2]*5", 0, 2, 0},
      {"((((1))))", 0, 1, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// Names are found by substring in the keyword text; the code must start a
// keyword.
TEST_F(Sprache, FunctionNames) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"S(3)", 0, 9, 0},
      {"SQ(3)", 0, 9, 0},
      {"W(4)", 0, 2, 0},
      {"BESSJ(0)", 0, 57568490574.0 / 57568490411.0, 0},
      {"ARC(0)", 0, pi / 2, 0},
      {"T(3)", 0, 0, 1},
      {"IN(2)", 0, 0, 1},
      {"ORZEICHEN(2)", 0, 0, 1},
      {"QR(3)", 0, 0, 1},
      {"SIN(X", 1, 0.8414709848078965, 0},
      {"sin(X)", 1, 0, 1},
      {"Sin(X)", 1, 0, 1},
      {"SIN", 0, 0, 1},          // no "(": the argument is the end of the text
      {"COS(0)+SIN", 0, 1, 1},
      {"SIN+1(2)", 0, 0, 1},     // the name runs up to the "("
      {"2*T(3)+1", 0, 0, 1},     // the argument is read in operator position
      {"SIN(PI/2)*COS(0)", 0, 1, 0},
      {"SQRT(SQR(X))", -3, 3, 0},
      {"LOG(8;2)", 0, 3, 0},
      {"LOG(8;1+1)", 0, 0, 2},
      {"LOG(8;(1+1))", 0, 3, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

}  // namespace
}  // namespace lumora::formula::test
