// SPDX-License-Identifier: GPL-3.0-or-later
// Zahltext: the number format of the plot and the value table.
//
// The digits are those of the value rounded to 18 significant decimal digits
// (the precision the fixed-point conversion of an extended value carries);
// the last digit shown is rounded half up from the digits behind it, and
// positions beyond the 18th significant digit read as zeros.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "plot/darstellungx.h"

namespace lumora::plot {

namespace {

constexpr int kStellen = 18;

// Significant digits of |wert| rounded half up to 18, and the decimal exponent
// of the first digit.
struct Ziffern {
  std::string ziffern;  // exactly kStellen digits
  int exponent = 0;
};

Ziffern Signifikant(double betrag) {
  // Far more digits than kept, so that rounding them once more at the 18th
  // is the rounding of the exact binary value.
  char puffer[96];
  std::snprintf(puffer, sizeof puffer, "%.40e", betrag);
  const std::string text(puffer);
  const auto e = text.find('e');
  std::string alle = text.substr(0, 1) + text.substr(2, e - 2);
  int exponent = std::stoi(text.substr(e + 1));
  std::string kopf = alle.substr(0, kStellen);
  if (alle[kStellen] >= '5') {
    int i = kStellen - 1;
    while (i >= 0 && kopf[static_cast<std::size_t>(i)] == '9') kopf[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kopf[static_cast<std::size_t>(i)];
    } else {
      kopf = "1" + kopf.substr(0, kStellen - 1);
      ++exponent;
    }
  }
  return {kopf, exponent};
}

// Fixed-point digits of |wert| with the given decimals, rounded half up.
std::string Festkomma(double betrag, int dezimalen) {
  if (betrag == 0.0)
    return dezimalen > 0 ? "0." + std::string(static_cast<std::size_t>(dezimalen), '0') : "0";
  const Ziffern z = Signifikant(betrag);
  // Digit at the power p of ten.
  auto ziffer = [&](int p) {
    const int index = z.exponent - p;
    return index >= 0 && index < kStellen ? z.ziffern[static_cast<std::size_t>(index)] - '0' : 0;
  };
  const int hoechste = std::max(z.exponent, 0);
  std::vector<int> stellen;  // from 10^hoechste down to 10^-dezimalen
  for (int p = hoechste; p >= -dezimalen; --p) stellen.push_back(ziffer(p));
  if (ziffer(-dezimalen - 1) >= 5) {
    std::size_t i = stellen.size();
    while (i > 0 && stellen[i - 1] == 9) stellen[--i] = 0;
    if (i > 0) {
      ++stellen[i - 1];
    } else {
      stellen.insert(stellen.begin(), 1);
    }
  }
  const std::size_t ganz = stellen.size() - static_cast<std::size_t>(dezimalen);
  std::string text;
  for (std::size_t i = 0; i < stellen.size(); ++i) {
    if (i == ganz) text += '.';
    text += static_cast<char>('0' + stellen[i]);
  }
  return text;
}

}  // namespace

std::string Zahltext(double wert, int breite, int dezimalen) {
  if (dezimalen < 0) dezimalen = 0;
  std::string text;
  if (std::isnan(wert)) {
    text = "NAN";
  } else if (std::isinf(wert)) {
    text = wert < 0 ? "-INF" : "INF";
  } else {
    text = Festkomma(std::fabs(wert), dezimalen);
    if (std::signbit(wert) && wert != 0.0) text.insert(0, 1, '-');
  }
  if (static_cast<int>(text.size()) < breite)
    text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
  if (dezimalen != 0 && !std::isnan(wert) && !std::isinf(wert)) {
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

}  // namespace lumora::plot
