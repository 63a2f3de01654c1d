// SPDX-License-Identifier: GPL-3.0-or-later
// Why the strict reading refused a formula, as a code with its values, so
// each layer above can say it in the program's language: German here (the
// program's own language), English in the layers that choose one.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumora::formula {

enum class Fehlergrund {
  Keiner,
  UngueltigeZeichenfolge,  // bytes that are no UTF-8
  LeereFormel,
  FehlerhafteZahl,       // %1 the number as typed
  UnbekannterName,       // %1 the name
  KlammerFehlt,          // %1 the keyword or "√" without its "("
  UnerlaubtesZeichen,    // %1 the character
  OhneOeffnendeKlammer,  // %1 the closer
  ZuTiefGeschachtelt,
  RechenzeichenFehlt,  // %1 what stands before the place
  NichtGeschlossen,    // %1 the opener
  SchliesstNicht,      // %1 the closer, %2 the opener, %3 the opener's place
  WertFehltVor,        // %1 what follows the place
  WertFehltNach,       // %1 what stands before the place
};
inline constexpr std::size_t kFehlergruende = static_cast<std::size_t>(Fehlergrund::WertFehltNach) + 1;

// The values a reason names. `zeichen` is the 1-based place of the fault in
// the typed text (in characters), 0 where none is named.
struct Grundwerte {
  Fehlergrund code = Fehlergrund::Keiner;
  std::string text;
  std::string anderer;
  int andereStelle = 0;
  int zeichen = 0;
};

// The texts of one language: a template per reason (indexed by its code;
// %1, %2, %3 as above) and the place added after a blank, %1 its number.
struct Grundsprache {
  std::array<std::string_view, kFehlergruende> vorlagen;
  std::string_view stelle;
};

// The German texts, the source of every other language's.
const Grundsprache& DeutscheGruende();

// `vorlage` with %1, %2, … replaced by `werte` in one pass (a value holding
// "%2" stays as it is).
std::string Einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte);

// The reason in the language of `sprache`; empty for Fehlergrund::Keiner.
std::string Grundtext(const Grundwerte& grund, const Grundsprache& sprache);

}  // namespace lumora::formula
