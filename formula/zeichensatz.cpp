// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/zeichensatz.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace lumora::formula {

namespace {

// The code points of the bytes 0x80 ... 0x9F; 0 where Windows-1252 leaves the
// byte undefined. Every other byte is the code point of the same number.
// clang-format off
constexpr std::array<char32_t, 32> Sonderzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
// clang-format on

}  // namespace

// The lead byte gives the length: 110xxxxx starts two bytes, 1110xxxx three and 11110xxx four. A
// stray continuation byte or anything from 0xF8 up is refused. i moves only at the end, so every
// refusal leaves it unchanged.
bool Utf8Zeichen(std::string_view text, std::size_t& i, char32_t& zeichen) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int folgebytes = 0;
  char32_t minimum = 0;
  if (b0 < 0x80) {
    zeichen = b0;
    ++i;
    return true;
  }
  if ((b0 & 0xE0) == 0xC0) {
    folgebytes = 1;
    zeichen = b0 & 0x1F;
    minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    folgebytes = 2;
    zeichen = b0 & 0x0F;
    minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    folgebytes = 3;
    zeichen = b0 & 0x07;
    minimum = 0x10000;
  } else {
    return false;
  }
  // The last continuation byte sits at i + folgebytes, so that index must lie below the size; e.g.
  // a two-byte lead alone in a text of size 1 gives 0 + 1 >= 1 and is refused.
  if (i + static_cast<std::size_t>(folgebytes) >= text.size()) {
    return false;  // cut off
  }
  for (int k = 1; k <= folgebytes; ++k) {
    const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      return false;
    }
    zeichen = (zeichen << 6) | (b & 0x3F);
  }
  // minimum is the smallest code point that needs this many bytes, so an overlong form such as C0
  // 80 (decoding to 0, below 0x80) is refused, as are surrogate halves and values past U+10FFFF.
  if (zeichen < minimum || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
    return false;
  }
  i += static_cast<std::size_t>(folgebytes) + 1;
  return true;
}

std::optional<unsigned char> Cp1252Byte(char32_t zeichen) {
  // ASCII and 0xA0–0xFF keep their number; only the bytes 0x80–0x9F are looked up in the table.
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<unsigned char>(zeichen);
  for (std::size_t i = 0; i < Sonderzeichen.size(); ++i) {
    if (Sonderzeichen[i] != 0 && Sonderzeichen[i] == zeichen) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t Cp1252Zeichen(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  // The table is indexed by byte - 0x80, e.g. byte 0x85 reads entry 5; an entry of 0 falls back to
  // the byte's own number.
  const char32_t zeichen = Sonderzeichen[byte - 0x80u];
  return zeichen != 0 ? zeichen : byte;
}

Cp1252Text NachCp1252(std::u32string_view text) {
  Cp1252Text ergebnis;
  ergebnis.bytes.reserve(text.size());
  // A character without a byte does not stop the loop: it is left out and only the first such one
  // is recorded, with its 1-based place i + 1.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const std::optional<unsigned char> byte = Cp1252Byte(text[i])) {
      ergebnis.bytes.push_back(static_cast<char>(*byte));
    } else if (!ergebnis.fremd) {
      ergebnis.fremd = Fremdzeichen{text[i], i + 1};
    }
  }
  return ergebnis;
}

// ergebnis is cleared first and the loop stops at the first malformed or unmapped character, so on
// failure it holds only the bytes before that character.
bool Utf8ZuCp1252(std::string_view text, std::string& ergebnis, std::string& fehler) {
  ergebnis.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t zeichen = 0;
    if (!Utf8Zeichen(text, i, zeichen)) {
      fehler = "invalid UTF-8";
      return false;
    }
    const std::optional<unsigned char> byte = Cp1252Byte(zeichen);
    if (!byte) {
      char name[16];
      // Hex with at least four digits, e.g. U+00E9 or U+1F600; 16 bytes hold any code point up to
      // U+10FFFF.
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(zeichen));
      fehler = std::string("character ") + name + " is not in Windows-1252";
      return false;
    }
    ergebnis.push_back(static_cast<char>(*byte));
  }
  return true;
}

}  // namespace lumora::formula
