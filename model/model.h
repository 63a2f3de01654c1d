// SPDX-License-Identifier: GPL-3.0-or-later
// The window's model as one value: what the handlers change and the picture
// is computed from, owned by the window and passed to whatever reads it; plus
// the pure helpers every drawing uses (rounding, scaling, unit conversion).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/ausschnitt.h"

namespace lumora::model {

// A point in paint-box pixels, y growing downward; x without Versatz.
struct Punkt {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Punkt&) const = default;
};

// Slots of Punkte: 0 reference point, 1 A, 2 B, 3 M, 5..8 D, E, F, G.
inline constexpr int SlotA = 1;
inline constexpr int SlotB = 2;
inline constexpr int SlotM = 3;
inline constexpr int SlotD = 5;
inline constexpr int SlotE = 6;
inline constexpr int SlotF = 7;
inline constexpr int SlotG = 8;

// The barrel rule's module: the module script's section for it and the
// parabola view. The function view is Funktionsmodul (model/funktionsansicht.h).
inline constexpr std::int32_t Fassregelmodul = 26;

// A default-constructed value is the initial state; a reset assigns a fresh one.
struct Modell {
  std::array<Punkt, 61> Punkte{};

  std::int32_t Modulnummer = 0;
  std::int32_t Punktanzahl = 0;
  std::int32_t Versatz = 0;
  std::int32_t Zeiger = 0;
  std::int32_t Schritt = 1;

  std::int32_t Regler1 = 0, Regler2 = 0, Regler3 = 0, Regler4 = 0, Regler6 = 0, Regler7 = 0, Regler8 = 0;

  double Faktor = 0.0;

  bool Koordinatensystem = false;
  bool Gitter = false;
  bool Millimeter = false;
  bool Ziehen = false;
  bool Simulationslauf = false;
  bool Richtung = true;
  bool Sperre = false;

  std::string LetztesModul;

  // The function view (model/funktionsansicht.h). A and B are kept as units,
  // not pixels: a typed x stays exact, and the picture turns them into pixels
  // (and y = f(x)) at every repaint.
  // f(X) exactly as typed, in UTF-8 (school notation with π, √, ² and all
  // characters, also those no formula has: the strict reading names them).
  std::string Funktionstext;
  // x of A and B in units; b < a is allowed (the integral is then negative).
  double StelleA = 0.0;
  double StelleB = 0.0;
  // n, the number of equal subintervals of [a, b] the rules work on.
  std::int32_t Teilintervalle = 1;
  // The function view's view in units; none is the standard frame, the
  // parabola view's fixed one.
  std::optional<Ausschnitt> Sicht;
  // Both axes at the same scale, the view centred in the other direction.
  bool GleicheEinheiten = false;
  // The mapping the last picture of the function view used (derived, as
  // Versatz is): dragging, the keys and the hit tests read it.
  Abbildung Sichtabbildung{};

  bool operator==(const Modell&) const = default;
};

// Extended-precision value to int32: clamped to +-100000, halves to even.
// A NaN gives 0 and the infinities the clamp's bound, so no non-finite value
// ever reaches an integer conversion.
std::int32_t Gerundet(long double x);

// A length of the 400-pixel design frame in paint-box pixels at the model's
// Faktor; the product is formed in extended precision (S(200) = 331 at
// 826 x 661 depends on it).
std::int32_t Skaliert(std::int32_t v, double faktor);

// Faktor for a paint box of this size in logical pixels: the smaller of its
// width and height over the 400-pixel design frame, each quotient formed in
// extended precision.
double Faktorfuer(std::int32_t boxbreite, std::int32_t boxhoehe);

// Stored column of the y axis (and of the reference point): Skaliert(200).
std::int32_t Achsenspalte(double faktor);

// Paint-box row of the x axis: Achsenspalte + 200 (the 200 is not scaled).
std::int32_t Achsenzeile(double faktor);

// Pixels per coordinate unit; not scaled with the window.
inline constexpr int Einheit = 50;

// Unit coordinates of stored pixels and back, the y axis on column L
// (Achsenspalte, or the screen column of the axis for screen pixels) and the
// x axis on row `achsenzeile`. Back to pixels in extended precision, through
// Gerundet.
double Einheitenx(std::int32_t x, std::int32_t L);
double Einheiteny(std::int32_t y, std::int32_t achsenzeile);
std::int32_t Pixelx(long double u, std::int32_t L);
std::int32_t Pixely(long double u, std::int32_t achsenzeile);

// The reference point at (200, 200) of the design frame and, in the barrel
// rule's module, A, B and M where a reset puts them (design lengths, scaled by
// Faktor); every other slot empty.
void Startpositionen(Modell& modell);

// Stored coordinates are int32; sums and differences are formed wider and
// saturated here, so no drag, typed value or script number can overflow.
std::int32_t Begrenzt(std::int64_t wert);

}  // namespace lumora::model
