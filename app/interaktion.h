// SPDX-License-Identifier: GPL-3.0-or-later
// The steps behind the window's pointer and simulation handlers, as small
// functions over the window's model: hit tests and the drag step of the mouse
// handlers, and the simulation tick. The handlers of TFInter only feed them
// events and redraw; these can be tested without a window.
#pragma once

#include <cstdint>
#include <optional>

#include "model/model.h"

namespace lumora::app {

// Slots 10 to 12 are extra handles that only a press answers at.
inline constexpr int kErsterZusatzslot = 10;
inline constexpr int kLetzterZusatzslot = 12;

// Half the side of the hit square: a point is under the mouse while both
// distances stay below this (4 pixels hit, 5 miss).
inline constexpr int kTrefferradius = 5;

// Is slot i under the mouse at paint-box pixel (X, Y)? Stored x plus Versatz
// is the screen column.
bool UnterMaus(const model::Modell& modell, int slot, int X, int Y);

// Press test: slots 0..Punktanzahl, then 10..12; the last match wins, so of
// overlapping points the higher slot is grabbed. Empty when nothing is hit.
std::optional<int> TrefferBeiDruck(const model::Modell& modell, int X, int Y);

// Hover test for the cursor shape: slots 0..Punktanzahl only.
bool PunktUnterMaus(const model::Modell& modell, int X, int Y);

// One mouse move of a drag: the grabbed slot Zeiger follows the mouse, M.x is
// put back to the middle of A and B, and M, A, B in this order stop at the
// x axis row. A Zeiger outside the point table moves nothing.
void Ziehschritt(model::Modell& modell, int X, int Y);

// (a + b) div 2 with Pascal's div (truncating toward zero), free of overflow.
std::int32_t Mitte(std::int32_t a, std::int32_t b);

// The point the simulation moves: 1 (A), 2 (B) when "B bewegen" is checked,
// 3 (M) when "C bewegen" is; the later test wins.
int BewegterPunkt(bool r2Gewaehlt, bool r3Gewaehlt);

// One simulation tick on slot k: y moves by Schritt in the direction of
// Richtung, which turns when the new y lies above row 2 or on or below the
// x axis row. Only y changes; no drag limit applies.
void Simulationsschritt(model::Modell& modell, int k);

}  // namespace lumora::app
