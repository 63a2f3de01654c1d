// The steps behind the window's interaction handlers, as small functions over
// the shared model: hit tests and the drag step of the mouse handlers, the
// simulation tick, reading the value table back into the points, and the
// text that "Tabelle kopieren" and Ctrl+C put on the clipboard. The handlers
// of TFInter only feed them events and redraw; these can be tested without
// a window.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace lumora::app {

// Slots 10 to 12 are extra handles that only a press answers at.
inline constexpr int kErsterZusatzslot = 10;
inline constexpr int kLetzterZusatzslot = 12;

// Half the side of the hit square: a point is under the mouse while both
// distances stay below this (4 pixels hit, 5 miss).
inline constexpr int kTrefferradius = 5;

// Is slot i under the mouse at paint-box pixel (X, Y)? Stored x plus Versatz
// is the screen column.
bool UnterMaus(int slot, int X, int Y);

// Press test: slots 0..Punktanzahl, then 10..12; the last match wins, so of
// overlapping points the higher slot is grabbed. Empty when nothing is hit.
std::optional<int> TrefferBeiDruck(int X, int Y);

// Hover test for the cursor shape: slots 0..Punktanzahl only.
bool PunktUnterMaus(int X, int Y);

// One mouse move of a drag: the grabbed slot Zeiger follows the mouse, M.x is
// put back to the middle of A and B, and M, A, B in this order stop at the
// x axis row. A Zeiger outside the point table moves nothing.
void Ziehschritt(int X, int Y);

// (a + b) div 2 with Pascal's div (truncating toward zero), free of overflow.
std::int32_t Mitte(std::int32_t a, std::int32_t b);

// The point the simulation moves: 1 (A), 2 (B) when "B bewegen" is checked,
// 3 (M) when "C bewegen" is; the later test wins.
int BewegterPunkt(bool r2Gewaehlt, bool r3Gewaehlt);

// One simulation tick on slot k: y moves by Schritt in the direction of
// Richtung, which turns when the new y lies above row 2 or on or below the
// x axis row. Only y changes; no drag limit applies.
void Simulationsschritt(int k);

// A cell text as a number: "," counts as the decimal point; leading blanks,
// sign, digits, fraction, exponent. A text that is not a number in whole gives
// the number its longest valid beginning forms, 0 if there is none; an empty
// text gives 0. Magnitudes beyond the double range give an infinity, which
// Gerundet later clamps.
double Dezimalwert(const QString& text);

// True when the whole text reads as a number by Dezimalwert's rules.
bool IstZahltext(const QString& text);

// The five cells of the value table that feed the model, already read.
struct Tabellenwerte {
  double ax = 0, bx = 0;  // column 1, rows 1 and 2
  double ay = 0, by = 0;  // column 2, rows 1 and 2
  double my = 0;          // column 2, row 3
};

// Puts A, B and M.y at the typed coordinates (sums in extended precision,
// through Gerundet) and M.x to the middle of A and B. No axis limit applies.
void TabellenwerteUebernehmen(const Tabellenwerte& werte);

// A rectangle of cells, both corners included.
struct Zellbereich {
  int ersteSpalte = 0, ersteZeile = 0;
  int letzteSpalte = -1, letzteZeile = -1;
};

// The cells of a range as a spreadsheet expects them from the clipboard: one
// line per row, cells separated by tabs, every line ending in "\n". A cell
// that is a number in whole is written with a decimal comma; tabs and line
// breaks inside a cell become blanks so they cannot split the table.
QString Tabellentext(const Zellbereich& bereich,
                     const std::function<QString(int spalte, int zeile)>& zelle);

}  // namespace lumora::app
