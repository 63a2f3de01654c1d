// SPDX-License-Identifier: GPL-3.0-or-later
// The shared model of the window: the unit-level variables that the handlers
// and the plot read and write, plus the two rounding helpers every drawing
// uses. Plain variables on purpose: there is one window and one picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lumora::model {

// A point in paint-box pixels, y growing downward; x without Versatz.
struct Punkt {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Slot 0 reference point, 1 A, 2 B, 3 M, 5..8 D, E, F, G.
extern std::array<Punkt, 61> Punkte;
inline constexpr int SlotA = 1;
inline constexpr int SlotB = 2;
inline constexpr int SlotM = 3;
inline constexpr int SlotD = 5;
inline constexpr int SlotE = 6;
inline constexpr int SlotF = 7;
inline constexpr int SlotG = 8;

extern std::int32_t Modulnummer;
extern std::int32_t Punktanzahl;
extern std::int32_t Versatz;
extern std::int32_t Zeiger;
extern std::int32_t Schritt;

extern std::int32_t Regler1, Regler2, Regler3, Regler4, Regler6, Regler7, Regler8;

extern double Faktor;

extern bool Koordinatensystem;
extern bool Gitter;
extern bool Millimeter;
extern bool Ziehen;
extern bool Simulationslauf;
extern bool Richtung;
extern bool Sperre;

extern std::string LetztesModul;

// Extended-precision value to int32: clamped to +-100000, halves to even.
// A NaN gives 0 and the infinities the clamp's bound, so no non-finite value
// ever reaches an integer conversion.
std::int32_t Gerundet(long double x);

// A length of the 400-pixel design frame in paint-box pixels; the product is
// formed in extended precision (S(200) = 331 at 826 x 661 depends on it).
std::int32_t Skaliert(std::int32_t v);

// Paint-box row of the x axis: Skaliert(200) + 200 (the 200 is not scaled).
std::int32_t Achsenzeile();

// Pixels per coordinate unit; not scaled with the window.
inline constexpr int Einheit = 50;

// Unit coordinates of stored pixels and back, the y axis on column L
// (Skaliert(200), or the screen column of the axis for screen pixels) and the
// x axis on row `achsenzeile`. Back to pixels in extended precision, through
// Gerundet.
double Einheitenx(std::int32_t x, std::int32_t L);
double Einheiteny(std::int32_t y, std::int32_t achsenzeile);
std::int32_t Pixelx(long double u, std::int32_t L);
std::int32_t Pixely(long double u, std::int32_t achsenzeile);

// Stored coordinates are int32; sums and differences are formed wider and
// saturated here, so no drag, typed value or script number can overflow.
std::int32_t Begrenzt(std::int64_t wert);

// Every variable back to its initial value, so tests start from a known state.
void ModellZuruecksetzen();

}  // namespace lumora::model
