// SPDX-License-Identifier: GPL-3.0-or-later
// The value table's side of the model: reading typed cells as numbers and
// into the points, and the text that "Tabelle kopieren" and Ctrl+C put on the
// clipboard. Pure functions over cell texts, tested without a window.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "model/model.h"

namespace lumora::app {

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

// A typed cell as a value: a number in whole by Dezimalwert's rules (decimal
// comma or point), or a formula without X in the strict school notation of
// the function view (π, 2/3, WURZEL(2)) that has a value. An empty cell
// reads as 0. Nothing for anything else ("abc", "PI*X", "1/0").
std::optional<double> Zellwert(const QString& text);

// A cell whose text is no value, with that text.
struct Zellablehnung {
  int spalte = 0;
  int zeile = 0;
  QString text;
};

// Tooltip of a refused cell: "Keine Zahl: abc".
QString Ablehnungstext(const Zellablehnung& ablehnung);

struct Tabellenlesung {
  Tabellenwerte werte;                   // valid when nothing was refused
  std::vector<Zellablehnung> abgelehnt;  // in the order the cells are read
};

// Reads those five cells through `zelle` (column, row) with Zellwert.
Tabellenlesung TabellenwerteLesen(const std::function<QString(int spalte, int zeile)>& zelle);

// Puts A, B and M.y at the typed coordinates (sums in extended precision,
// through Gerundet) and M.x to the middle of A and B; then, as a drag does,
// M, A and B stop at the x axis row.
void TabellenwerteUebernehmen(model::Modell& modell, const Tabellenwerte& werte);

// A rectangle of cells, both corners included.
struct Zellbereich {
  int ersteSpalte = 0, ersteZeile = 0;
  int letzteSpalte = -1, letzteZeile = -1;
};

// The cells of a range as a spreadsheet expects them from the clipboard: one
// line per row, cells separated by tabs, every line ending in "\n". A cell
// that is a number in whole is written with a decimal comma; tabs and line
// breaks inside a cell become blanks so they cannot split the table.
QString Tabellentext(const Zellbereich& bereich, const std::function<QString(int spalte, int zeile)>& zelle);

}  // namespace lumora::app
