// SPDX-License-Identifier: GPL-3.0-or-later
// The character set of formula texts: Windows-1252, one byte per character.
// Texts arrive as Unicode (the window's edit, a file, UTF-8 on the command
// line) and are converted here, and only here, into the bytes the
// interpreter reads, and back for the screen. A character Windows-1252 lacks
// is never turned into another one ("?"), which would silently give a
// different formula; the caller is told which it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::formula {

// The byte of a character; none for a character Windows-1252 lacks.
std::optional<unsigned char> Cp1252Byte(char32_t zeichen);

// The character of a byte; the five bytes Windows-1252 leaves undefined
// (81, 8D, 8F, 90, 9D) stand for the C1 control of their number.
char32_t Cp1252Zeichen(unsigned char byte);

// A character Windows-1252 lacks and its place in the text (1 = the first
// character).
struct Fremdzeichen {
  char32_t zeichen = 0;
  std::size_t stelle = 0;
  bool operator==(const Fremdzeichen&) const = default;
};

// The bytes of a text of Unicode characters, and the first character that
// has none (left out of the bytes).
struct Cp1252Text {
  std::string bytes;
  std::optional<Fremdzeichen> fremd;
};
Cp1252Text NachCp1252(std::u32string_view text);

// Decodes the UTF-8 character at i strictly (no overlong forms, no
// surrogates, nothing above U+10FFFF, nothing cut off) and moves i past it;
// false, with i unchanged, for a malformed one.
bool Utf8Zeichen(std::string_view text, std::size_t& i, char32_t& zeichen);

// Converts UTF-8; on failure returns false and names the problem in fehler
// (invalid UTF-8, or the code point Windows-1252 cannot hold).
bool Utf8ZuCp1252(std::string_view text, std::string& ergebnis, std::string& fehler);

}  // namespace lumora::formula
