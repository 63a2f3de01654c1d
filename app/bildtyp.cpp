// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bildtyp.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace lumora::app {

std::optional<Bildtyp> BildtypAusName(std::string_view name) {
  // rfind takes the last dot, so "bild.tar.PNG" gives ".PNG", lowered to ".png"; the dot stays in,
  // matching the entries of kBildendungen.
  const auto punkt = name.rfind('.');
  if (punkt == std::string_view::npos) return std::nullopt;
  std::string endung(name.substr(punkt));
  std::transform(endung.begin(), endung.end(), endung.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Pairs index by index with kBildendungen, so both must list the types in the same order.
  constexpr Bildtyp kTypen[] = {Bildtyp::Png, Bildtyp::Svg, Bildtyp::Pdf};
  for (std::size_t i = 0; i < std::size(kBildendungen); ++i) {
    if (endung == kBildendungen[i]) return kTypen[i];
  }
  return std::nullopt;
}

std::optional<double> SkalierungLesen(std::string_view text) {
  std::string zahl(text);
  std::replace(zahl.begin(), zahl.end(), ',', '.');
  // Plain decimal digits only: from_chars would also take "inf", "nan" and
  // hexadecimal forms, which no user means here.
  const bool nurZiffern = !zahl.empty() && std::all_of(zahl.begin(), zahl.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.';
  });
  if (!nurZiffern) return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] =
      std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::fixed);
  if (fehler != std::errc{} || ende != zahl.data() + zahl.size()) return std::nullopt;
  // The negated range test also refuses NaN. E.g. "2,5" becomes "2.5" and is accepted, "0.5" and
  // "4.01" are refused, and "." alone fails in from_chars.
  if (!(wert >= kSkalierungMin && wert <= kSkalierungMax)) return std::nullopt;
  return wert;
}

}  // namespace lumora::app
