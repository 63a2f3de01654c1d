// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers from the module script.
#pragma once

#include <QString>
#include <cstdint>

namespace lumora::app {

// Optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Any other text, an
// empty line or a value outside the int32 range reads as 0.
std::int32_t Zahlwert(const QString& text);

}  // namespace lumora::app
