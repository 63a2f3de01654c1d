// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial through the user's points: its coefficients by the Lagrange
// form, the two formula texts (one for drawing, one for showing) and the blue
// curve. The texts are Windows-1252 bytes, as the interpreter reads them.
#pragma once

#include <QString>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/model.h"
#include "plot/kontext.h"

namespace lumora::plot {

// At most six points: the coefficient table has six entries.
inline constexpr int MaxPunkte = 6;

// Entry s is the coefficient of x^(n-1-s), highest power first.
using Koeffiziententabelle = std::array<double, MaxPunkte>;

// What a formula text looks like: decimals of Zahltext, the multiplication
// sign written in front of X, and whether each coefficient gets a blank in
// front (the drawing text does; the tidying takes it out again while short).
struct Formelstil {
  int Dezimalen;
  std::string_view Malzeichen;
  bool Leerzeichen;
};

// Full precision for the curve; four decimals and the middle dot (byte B7)
// for the text shown behind "Y = ".
inline constexpr Formelstil Rechenstil{20, "*X", true};
inline constexpr Formelstil Anzeigestil{4, "\xB7X", false};

// What one call of Parabel hands back to Keplerbild.
struct Parabelergebnis {
  Koeffiziententabelle Genau{};          // full precision
  Koeffiziententabelle Koeffizienten{};  // rounded to 4 decimals
  std::string Parabelformel;             // display text, Windows-1252
};

// The three texts and tables of one computation, without any drawing.
struct Parabelrechnung {
  bool GleicheArgumente = false;         // two x equal: nothing computed
  Koeffiziententabelle Genau{};          // full-precision coefficients
  Koeffiziententabelle Koeffizienten{};  // rounded to 4 decimals
  std::string Rechenformel;
  std::string Parabelformel;
};

// A Windows-1252 text for the screen (the parabola's formula, a typed f).
QString Bildschirmtext(const std::string& text);

// True if two of the arguments are exactly equal.
bool GleicheArgumente(std::span<const double> X);

// W[k] = Y[k] / prod_{j != k} (X[k] - X[j]), divided one factor at a time.
Koeffiziententabelle Gewichte(std::span<const double> X, std::span<const double> Y);

// Expands sum_k W[k] * prod_{j != k} (x - X[j]) by walking every subset of the
// points in binary-counter order (point 1 the lowest bit); the order of the
// additions is part of the result's last bits.
Koeffiziententabelle Lagrangekoeffizienten(std::span<const double> X, std::span<const double> W);

// Four decimals, halves away from zero.
double Vierstellig(double c);

// The formula text of the first n coefficients in the given style, tidied.
std::string Formeltext(std::span<const double> koeffizienten, const Formelstil& stil);

// Drops a leading "+", then deletes blanks one by one while the text is
// shorter than 100 characters (the interpreter removes any that remain).
void Aufraeumen(std::string& text);

// Everything Parabel computes from the unit coordinates of the points.
Parabelrechnung Parabelberechnung(std::span<const double> X, std::span<const double> Y);

// The unit coordinates of entries 1..n of the context's Punkte and their
// computation.
Parabelrechnung Parabelberechnung(const Zeichenkontext& kontext);

// Computes the parabola through entries 1..Punktanzahl of Punkte, draws its
// curve in blue and, if results are wanted, the red "Y = " line, which it
// also leaves in the context's texts.
void Parabel(Zeichenkontext& kontext, Parabelergebnis& ergebnis);

}  // namespace lumora::plot
