// SPDX-License-Identifier: GPL-3.0-or-later
// What the handbook says about each named function of the formula language:
// its meaning and the arguments it takes, in German and English, and one
// example call. The generator joins this with the interpreter's own function
// table and refuses to build a handbook in which the two disagree.
#pragma once

#include <span>
#include <string_view>

namespace lumora::handbuch {

struct Zweisprachig {
  std::string_view de;
  std::string_view en;
};

struct Funktionstext {
  std::string_view name;
  Zweisprachig bedeutung;
  Zweisprachig bereich;  // the arguments the function takes
  // A call in the formula language with a decimal comma; the English pages
  // show it with a decimal point. Evaluated by the interpreter for the table.
  std::string_view beispiel;
};

std::span<const Funktionstext> Funktionstexte();

// The formula behind the slot F1 ... F5 for the slot examples.
inline constexpr std::string_view Beispielslot = "X^2";

}  // namespace lumora::handbuch
