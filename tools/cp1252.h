// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of the UTF-8 text that arrives on the command line and on
// standard input into the Windows-1252 bytes of the formula language.
#pragma once

#include <string>
#include <string_view>

namespace lumora::tools {

// Converts text; on failure returns false and names the problem in fehler
// (invalid UTF-8, or the code point Windows-1252 cannot hold).
bool Utf8ZuCp1252(std::string_view text, std::string& ergebnis, std::string& fehler);

}  // namespace lumora::tools
