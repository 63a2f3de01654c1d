// SPDX-License-Identifier: GPL-3.0-or-later
// The character set of formula texts: Windows-1252 both ways, and the
// characters it lacks named with their place, never replaced.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "formula/zeichensatz.h"

namespace lumora::formula {
namespace {

// The characters of the bytes 80 to 9F that differ from Latin-1, and a few
// of Latin-1 itself (the middle dot of the formula language, É, é).
TEST(Zeichensatz, BytesAndCharactersMapBothWays) {
  struct Fall {
    char32_t zeichen;
    unsigned char byte;
  };
  const Fall faelle[] = {
      {U'X', 0x58},      {U'€', 0x80}, {U'‚', 0x82}, {U'„', 0x84}, {U'…', 0x85}, {U'‰', 0x89},
      {U'Š', 0x8A},      {U'Ž', 0x8E}, {U'“', 0x93}, {U'–', 0x96}, {U'™', 0x99}, {U'Ÿ', 0x9F},
      {U'\u00A0', 0xA0}, {U'·', 0xB7}, {U'É', 0xC9}, {U'é', 0xE9}, {U'ÿ', 0xFF},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Cp1252Byte(f.zeichen), f.byte) << static_cast<unsigned>(f.zeichen);
    EXPECT_EQ(Cp1252Zeichen(f.byte), f.zeichen) << static_cast<unsigned>(f.byte);
  }
  // Every byte's character gives the byte back.
  for (unsigned b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t zeichen = Cp1252Zeichen(byte);
    const bool undefiniert = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    EXPECT_EQ(Cp1252Byte(zeichen), undefiniert ? std::nullopt : std::optional<unsigned char>(byte)) << b;
  }
}

TEST(Zeichensatz, CharactersWindows1252LacksHaveNoByte) {
  for (const char32_t zeichen : {U'\u0080', U'\u0081', U'\u009F', U'π', U'√', U'∞', U'Ω', U'中', U'𝑥'}) {
    EXPECT_EQ(Cp1252Byte(zeichen), std::nullopt) << static_cast<unsigned>(zeichen);
  }
}

TEST(Zeichensatz, ATextKeepsItsBytesAndNamesTheFirstCharacterWithout) {
  struct Fall {
    std::u32string text;
    std::string bytes;
    std::optional<Fremdzeichen> fremd;
  };
  const Fall faelle[] = {
      {U"", "", std::nullopt},
      {U"2·X+€", "2\xB7X+\x80", std::nullopt},
      {U"∞", "", Fremdzeichen{U'∞', 1}},
      {U"X+π·√2",
       "X+\xB7"
       "2",
       Fremdzeichen{U'π', 3}},
  };
  for (const Fall& f : faelle) {
    const Cp1252Text t = NachCp1252(f.text);
    EXPECT_EQ(t.bytes, f.bytes);
    EXPECT_EQ(t.fremd, f.fremd);
  }
}

TEST(Zeichensatz, Utf8IsReadStrictly) {
  struct Fall {
    std::string utf8;
    bool gut;
    std::string ergebnis;  // the bytes, or the fault
  };
  const Fall faelle[] = {
      {"X+\xE2\x82\xAC", true, "X+\x80"},
      {"\xC2\xB7", true, "\xB7"},
      {"X+\xE4\xB8\xAD", false, "character U+4E2D is not in Windows-1252"},
      {"X\xFF", false, "invalid UTF-8"},
      {"\xC0\xAF", false, "invalid UTF-8"},      // overlong
      {"\xED\xA0\x80", false, "invalid UTF-8"},  // a surrogate
      {"\xE2\x82", false, "invalid UTF-8"},      // cut off
  };
  for (const Fall& f : faelle) {
    std::string ergebnis;
    std::string fehler;
    EXPECT_EQ(Utf8ZuCp1252(f.utf8, ergebnis, fehler), f.gut) << f.utf8;
    EXPECT_EQ(f.gut ? ergebnis : fehler, f.ergebnis) << f.utf8;
  }
}

}  // namespace
}  // namespace lumora::formula
