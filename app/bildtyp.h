// SPDX-License-Identifier: GPL-3.0-or-later
// The picture types an export writes, chosen by the file name's extension.
// Qt-free, so the command line can refuse a wrong name before Qt starts.
#pragma once

#include <optional>
#include <string_view>

namespace lumora::app {

enum class Bildtyp { Png, Svg, Pdf };

// The type a name's extension selects (letter case ignored); none for any
// other extension or a name without one.
std::optional<Bildtyp> BildtypAusName(std::string_view name);

// The extensions in the order the messages and dialogs list them.
inline constexpr std::string_view kBildendungen[] = {".png", ".svg", ".pdf"};

// The resolution factor of an export: F times the logical pixels.
inline constexpr double kSkalierungMin = 1;
inline constexpr double kSkalierungMax = 4;

// A factor as the user writes it, with a decimal point or comma; none unless
// the whole text is a number from kSkalierungMin to kSkalierungMax.
std::optional<double> SkalierungLesen(std::string_view text);

}  // namespace lumora::app
