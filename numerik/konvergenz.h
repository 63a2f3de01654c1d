// SPDX-License-Identifier: GPL-3.0-or-later
// How fast each composite rule improves as n doubles: the table of the rules,
// their errors against the integral and the ratios of successive errors for
// n = 1, 2, 4, …, 1024, the order fitted to each rule's errors, and
// Richardson's estimate of the barrel rule's error from two of its values.
//
// The rules are those of the function view (Regelsummen over the same
// Teilpunkt nodes), so a row of n <= 50 holds exactly the numbers the view
// shows for that n. The rows need 4 105 evaluations of f, the current n and
// its double at most 302 more; one work bound covers them all, coarse rows
// first, so a costly f loses its fine rows (Aufwand), never its coarse ones.
// The integral is the caller's to give, so it is computed once per f, a, b.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "numerik/ergebnis.h"

namespace lumora::numerik {

// The rules in the order of the table's columns.
enum class Regel : std::uint8_t { Fassregel, Trapezregel, Mittelpunktregel };
inline constexpr std::size_t Regelzahl = 3;
inline constexpr std::array<Regel, Regelzahl> Regelfolge{Regel::Fassregel, Regel::Trapezregel,
                                                         Regel::Mittelpunktregel};

// The table's rows: n = 1 doubling up to this.
inline constexpr int GroessteTabellenzahl = 1024;

// An error smaller than this part of the integral is rounding, not the rule's
// own error: the sums hold about 16 digits.
inline constexpr double Rundungsboden = 1e-15;

template <typename T>
using JeRegel = std::array<T, Regelzahl>;

struct Konvergenzzeile {
  int n = 0;
  // Not a power of two: the current n, shown in its place but no part of
  // the ratios, the plot or the fit.
  bool eingefuegt = false;
  JeRegel<Ergebnis> regel{};
  // Rule - integral, where both are determined and the difference is finite.
  JeRegel<std::optional<double>> fehler{};
  // The previous power-of-two row's error divided by this one's; none in the
  // first row and where either error is none or 0.
  JeRegel<std::optional<double>> verhaeltnis{};
};

struct Konvergenztabelle {
  Ergebnis integral = Ergebnis::Unbestimmt(Ursache::Eingabe);
  std::vector<Konvergenzzeile> zeilen;  // n ascending
  int aktuell = 0;                      // the view's n, N
  // 16·(S_N - S_2N)/15 of the barrel rule: its error at N judged from the
  // next value alone, without the integral.
  Ergebnis richardson = Ergebnis::Unbestimmt(Ursache::Eingabe);
  // The fitted order of each rule (4 for the barrel rule, 2 for the others
  // where f is smooth); none with fewer than two errors above the floor.
  JeRegel<std::optional<double>> ordnung{};

  // The row of the current n.
  const Konvergenzzeile* Aktuelle() const;
};

template <typename T>
const T& Von(const JeRegel<T>& werte, Regel r) {
  return werte[static_cast<std::size_t>(r)];
}

// A point of a rule's error curve: n and |error|.
struct Fehlerpunkt {
  double n = 0;
  double betrag = 0;
};

// Whether |fehler| is a rule's own error and not the rounding of the sums:
// not 0 and not below Rundungsboden of |integral| (where the integral is 0,
// every error that is not 0 counts).
bool UeberDemBoden(double fehler, double integral);

// The order p of errors e ≈ C·n^-p: least squares of log|e| against log n,
// p the negated slope. None for fewer than two points or points whose n are
// all equal.
std::optional<double> Ordnung(std::span<const Fehlerpunkt> punkte);

// The points a rule's order is fitted to, the straight part of its curve:
// of its power-of-two rows from n = 1 up to the first whose error is missing
// or on the rounding floor, the finer half (at least two where there are).
std::vector<Fehlerpunkt> Fitpunkte(const Konvergenztabelle& tabelle, Regel r);

// The table for f (in the formula language, as the strict check gives it) on
// [a, b] with the view's n (held to 1 … 50) and the integral of f on [a, b].
Konvergenztabelle Konvergenz(std::string_view formel, double a, double b, int n, const Ergebnis& integral);

}  // namespace lumora::numerik
