// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence lab's texts and picture: the table's cells (in the honest
// digits of the function view, or in all 17 digits for the command line), the
// lines under it, the copy as TSV, the log-log plot of |error| against n with
// its legend, decade labels, guide lines of slope -4 and -2 and the fitted
// orders, and its description in words.
//
// The picture is drawn through a canvas like the main plot, so the window,
// the PNG, SVG and PDF export and the printed page share one routine.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include <QtGlobal>
#include "numerik/konvergenz.h"

#include "toolkit/canvas.h"

namespace lumora::plot {

inline constexpr int Konvergenzspaltenzahl = 10;

// The headers of the table's columns, UTF-8.
inline constexpr std::array<const char*, Konvergenzspaltenzahl> Konvergenzspalten{
    "n",
    QT_TRANSLATE_NOOP("Lumora", "Fassregel"),
    QT_TRANSLATE_NOOP("Lumora", "Fehler"),
    QT_TRANSLATE_NOOP("Lumora", "Verhältnis"),
    QT_TRANSLATE_NOOP("Lumora", "Trapezregel"),
    QT_TRANSLATE_NOOP("Lumora", "Fehler"),
    QT_TRANSLATE_NOOP("Lumora", "Verhältnis"),
    QT_TRANSLATE_NOOP("Lumora", "Mittelpunktregel"),
    QT_TRANSLATE_NOOP("Lumora", "Fehler"),
    QT_TRANSLATE_NOOP("Lumora", "Verhältnis")};

QString Regelname(numerik::Regel r);
QRgb Regelfarbe(numerik::Regel r);

// How the numbers are written: as the function view shows computed values
// (mantissa and power of ten for small ones), or every digit a double holds
// (C's %.17g with a decimal comma) for a program to read.
enum class Zahlform { Ehrlich, Voll };

// One row's cells in the columns' order; "nicht bestimmbar" for a rule or an
// error that has no value, an empty ratio where there is none.
std::array<QString, Konvergenzspaltenzahl> Konvergenzzellen(const numerik::Konvergenzzeile& zeile,
                                                            Zahlform form);

// A number as the command line prints it: %.17g, the point a comma.
QString VolleZahl(double wert);

// "Integral = …" and "Richardson-Schätzung (n = N) = …", the latter with the
// true error at N beside it where there is one.
QString Integralzeile(const numerik::Konvergenztabelle& t);
QString Richardsonzeile(const numerik::Konvergenztabelle& t);

// "Ordnung ≈ 4,0", or "Ordnung nicht bestimmbar".
QString Ordnungstext(const std::optional<double>& ordnung);

// The table as the window's copy gives it: the header row and each row's
// cells, tab-separated, values in the honest digits with decimal commas,
// then the two lines under the table.
QString KonvergenzTsv(const numerik::Konvergenztabelle& t);

// The command line's text: the header row, the power-of-two rows with every
// digit, then "Integral", "Richardson" and the three orders as name, tab,
// value.
QString Konvergenzausgabe(const numerik::Konvergenztabelle& t);

// The plot in words for a screen reader: the three orders and Richardson's
// estimate.
QString Konvergenzbeschreibung(const numerik::Konvergenztabelle& t);

// A point of a rule's curve in the plot: n and |error|, or none where the
// error is missing or on the rounding floor (the line breaks there).
std::optional<numerik::Fehlerpunkt> Plotpunkt(const numerik::Konvergenztabelle& t,
                                              const numerik::Konvergenzzeile& zeile, numerik::Regel r);

// The decades the error axis spans: from the smallest to the largest point,
// whole powers of ten, at least one decade; -16 … 0 when there is no point.
struct Dekaden {
  int unten = -16;
  int oben = 0;
};
Dekaden Fehlerdekaden(const numerik::Konvergenztabelle& t);

// Draws the plot on a canvas of this size (logical pixels).
void Konvergenzbild(toolkit::Canvas& canvas, QSize groesse, const numerik::Konvergenztabelle& t);

}  // namespace lumora::plot
