// SPDX-License-Identifier: GPL-3.0-or-later
// Zahltext: the number format of the plot and the value table, and
// Rechenwerttext, the format of the function view's computed values.
//
// Zahltext's digits are those of the value rounded to 18 significant decimal
// digits (the precision the fixed-point conversion of an extended value
// carries); the last digit shown is rounded half up from the digits behind
// it, and positions beyond the 18th significant digit read as zeros.
// Rechenwerttext rounds to 15 significant digits first, the most a double
// holds, so no digit of rounding noise is shown.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "plot/darstellungx.h"
#include "plot/parabel.h"

namespace lumora::plot {

namespace {

// Zahltext's digits: what the fixed-point conversion of an extended value
// carries.
constexpr int kStellen = 18;
// What a double holds: a computed value shows no digit beyond the 15th.
constexpr int kDoubleStellen = 15;
// Mantissa digits of a value written with a power of ten.
constexpr int kMantissenstellen = 6;
// From 10^15 on, and below 10^-4, a computed value gets a power of ten.
constexpr int kGrosserExponent = 15;
constexpr int kKleinerExponent = -5;

// Significant digits of |wert| rounded half up to a count, and the decimal
// exponent of the first digit.
struct Ziffern {
  std::string ziffern;  // exactly as many digits as asked for
  int exponent = 0;
};

// Rounds to the first stellen digits, half up; a carry out of the first
// digit raises the exponent.
Ziffern Gerundet(const Ziffern& z, int stellen) {
  const auto n = static_cast<std::size_t>(stellen);
  Ziffern r{z.ziffern.substr(0, n), z.exponent};
  if (z.ziffern.size() > n && z.ziffern[n] >= '5') {
    std::size_t i = n;
    while (i > 0 && r.ziffern[i - 1] == '9') r.ziffern[--i] = '0';
    if (i > 0) {
      ++r.ziffern[i - 1];
    } else {
      r.ziffern = "1" + r.ziffern.substr(0, n - 1);
      ++r.exponent;
    }
  }
  return r;
}

Ziffern Signifikant(double betrag, int stellen) {
  // Far more digits than kept, so that rounding them once more is the
  // rounding of the exact binary value.
  char puffer[96];
  std::snprintf(puffer, sizeof puffer, "%.40e", betrag);
  const std::string text(puffer);
  const auto e = text.find('e');
  return Gerundet({text.substr(0, 1) + text.substr(2, e - 2), std::stoi(text.substr(e + 1))}, stellen);
}

// Fixed-point digits with the given decimals, rounded half up; positions
// beyond the significant digits read as zeros.
std::string Festkomma(const Ziffern& z, int dezimalen) {
  const auto stellen = static_cast<int>(z.ziffern.size());
  // Digit at the power p of ten.
  auto ziffer = [&](int p) {
    const int index = z.exponent - p;
    return index >= 0 && index < stellen ? z.ziffern[static_cast<std::size_t>(index)] - '0' : 0;
  };
  const int hoechste = std::max(z.exponent, 0);
  std::vector<int> ziffernfolge;  // from 10^hoechste down to 10^-dezimalen
  for (int p = hoechste; p >= -dezimalen; --p) ziffernfolge.push_back(ziffer(p));
  if (ziffer(-dezimalen - 1) >= 5) {
    std::size_t i = ziffernfolge.size();
    while (i > 0 && ziffernfolge[i - 1] == 9) ziffernfolge[--i] = 0;
    if (i > 0) {
      ++ziffernfolge[i - 1];
    } else {
      ziffernfolge.insert(ziffernfolge.begin(), 1);
    }
  }
  const std::size_t ganz = ziffernfolge.size() - static_cast<std::size_t>(dezimalen);
  std::string text;
  for (std::size_t i = 0; i < ziffernfolge.size(); ++i) {
    if (i == ganz) text += '.';
    text += static_cast<char>('0' + ziffernfolge[i]);
  }
  return text;
}

std::string Festkomma(double betrag, int stellen, int dezimalen) {
  if (betrag == 0.0)
    return dezimalen > 0 ? "0." + std::string(static_cast<std::size_t>(dezimalen), '0') : "0";
  return Festkomma(Signifikant(betrag, stellen), dezimalen);
}

// "4,6224·10^43": the mantissa without trailing zeros, the middle dot of
// Windows-1252.
std::string Zehnerpotenz(const Ziffern& z) {
  std::string mantisse = z.ziffern.substr(0, 1);
  const auto letzte = z.ziffern.find_last_not_of('0');
  if (letzte != std::string::npos && letzte > 0) mantisse += "," + z.ziffern.substr(1, letzte);
  return mantisse +
         "\xB7"
         "10^" +
         std::to_string(z.exponent);
}

// Trailing zeros and a bare point dropped, the decimal comma, never "-0".
std::string Ergebnisform(std::string text, int breite, int dezimalen, bool zahl) {
  if (static_cast<int>(text.size()) < breite)
    text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
  if (dezimalen != 0 && zahl) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
  }
  // A value that rounds to zero keeps no sign.
  const auto erstes = text.find_first_not_of(' ');
  if (erstes != std::string::npos && text.compare(erstes, std::string::npos, "-0") == 0)
    text.replace(erstes, 2, "0");
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string Zahlformat(double wert, int breite, int dezimalen, int stellen) {
  if (dezimalen < 0) dezimalen = 0;
  if (std::isnan(wert)) return Ergebnisform("NAN", breite, dezimalen, false);
  if (std::isinf(wert)) return Ergebnisform(wert < 0 ? "-INF" : "INF", breite, dezimalen, false);
  std::string text = Festkomma(std::fabs(wert), stellen, dezimalen);
  if (std::signbit(wert) && wert != 0.0) text.insert(0, 1, '-');
  return Ergebnisform(std::move(text), breite, dezimalen, true);
}

// Read by the function view's worker too; set when the language changes.
std::atomic<bool> dezimalpunkt{false};

}  // namespace

void SetzeDezimalpunkt(bool punkt) { dezimalpunkt.store(punkt); }
bool Dezimalpunkt() { return dezimalpunkt.load(); }

QString Zahlbildschirmtext(const std::string& text) {
  QString zeichen = Bildschirmtext(text);
  if (Dezimalpunkt()) zeichen.replace(u',', u'.');
  return zeichen;
}

std::string Zahltext(double wert, int breite, int dezimalen) {
  return Zahlformat(wert, breite, dezimalen, kStellen);
}

std::string Rechenwerttext(double wert, int dezimalen) {
  if (!std::isfinite(wert) || wert == 0.0) return Zahlformat(wert, 1, dezimalen, kDoubleStellen);
  const Ziffern z = Signifikant(std::fabs(wert), kDoubleStellen);
  if (z.exponent > kKleinerExponent && z.exponent < kGrosserExponent)
    return Zahlformat(wert, 1, dezimalen, kDoubleStellen);
  return (wert < 0 ? "-" : "") + Zehnerpotenz(Gerundet(z, kMantissenstellen));
}

}  // namespace lumora::plot
