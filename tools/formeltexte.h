// SPDX-License-Identifier: GPL-3.0-or-later
// What lumora-formel says, in German and in English: the help, the version,
// the messages and the strict reader's reasons. The desktop's language picks
// one, as it does for the window.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "formula/fehlergrund.h"
#include "formula/landessprache.h"

namespace lumora::tools {

// Each message of the tool; %1, %2 stand for its values.
enum class Meldung {
  Zeile,              // %1 line number, %2 the problem
  FehlerhafterXWert,  // %1 the text
  ZeileUnverstaendlich,
  XPruefenWert,
  UnbekannteEinstellung,    // %1 the name
  FehlerhafterWert,         // %1 the text, %2 the setting
  OptionOhneWert,           // %1 the option
  FehlerhafterOptionswert,  // %1 the text, %2 the option
  SlotOhneAngaben,
  FehlerhafteSlotnummer,  // %1 the text
  Slot,                   // %1 the number, %2 the problem
  UnbekannteOption,       // %1 the option
  Formel,                 // %1 the problem
  KeineFormel,
  XWerteMitEingabe,
  UngueltigesUtf8,
  NichtInCp1252,  // %1 the code point as U+XXXX
};
inline constexpr std::size_t kMeldungen = static_cast<std::size_t>(Meldung::NichtInCp1252) + 1;

struct Formeltexte {
  std::string_view hilfe;
  std::string_view version;           // %1 the version
  std::string_view formelFehlerhaft;  // before a reason
  std::string_view nichtBestimmbar;   // a value with a status, %1 the status
  char dezimalzeichen;
  std::array<std::string_view, kMeldungen> meldungen;
  formula::Grundsprache gruende;
};

const Formeltexte& Texte(formula::Landessprache sprache);

// A message of `texte` with its values.
std::string Text(const Formeltexte& texte, Meldung meldung,
                 std::initializer_list<std::string_view> werte = {});

}  // namespace lumora::tools
