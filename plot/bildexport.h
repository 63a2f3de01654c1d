// SPDX-License-Identifier: GPL-3.0-or-later
// The plot as a picture of its own, made from the model without the window:
// into a raster image at a device ratio (for a PNG or the clipboard), an SVG,
// a PDF or a printed page. Every picture is computed once by Darstellungx and
// drawn by Zeichnen, the raster through a Bitmap exactly as the window draws
// Puffer, the others through a canvas on a vector painter. The model is only
// read. Other pictures (the convergence plot) come through the same targets
// as a drawing routine.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <QSize>

#include <functional>
#include <optional>

#include "plot/kontext.h"

class QPrinter;

namespace lumora::toolkit {
class Canvas;
}

namespace lumora::plot {

// A picture of its own beside the plot (the convergence plot): a routine
// that draws it on a canvas of a given size in logical pixels. The overloads
// below taking one write it as the plot's picture is written.
using Zeichenroutine = std::function<void(toolkit::Canvas& canvas)>;

// The plot panel at the window's defined size; the table hidden gives the
// paint box the whole panel.
inline constexpr int Bildbreite = 826;
inline constexpr int Bildhoehe = 661;

// An export multiplies the resolution by a factor in this range.
inline constexpr double KleinsterFaktor = 1;
inline constexpr double GroessterFaktor = 4;

// The surface of a picture: a panel of this size with the table hidden, and
// the states of the two switches (axis numbers, results).
Flaeche Bildflaeche(bool zahlen, bool ergebnisse, int breite = Bildbreite, int hoehe = Bildhoehe);

// The picture in a raster of the surface's size at `faktor` device pixels per
// logical pixel, carrying the factor as its devicePixelRatio and 96 * faktor
// dots per inch. At 1 it is pixel for pixel what the window's Puffer holds for
// the same surface.
QImage Rasterbild(const model::Modell& modell, const Flaeche& flaeche, qreal faktor = 1);
QImage Rasterbild(QSize groesse, const Zeichenroutine& zeichnen, qreal faktor = 1);

enum class Bildtyp { Png, Svg, Pdf };

// The type a file name's extension asks for, whatever its letter case.
std::optional<Bildtyp> BildtypFuer(const QString& datei);

// Writes the picture to `datei` in the type its extension names: a PNG at
// `faktor` (KleinsterFaktor to GroessterFaktor), an SVG whose view box is the
// surface, or a one-page PDF of the surface's size at 96 dots per inch; in the
// SVG and the PDF texts stay text and lines stay lines. The file is written
// atomically: it is complete, or it and any file it would replace are left
// untouched. Gives none on success, else one German line saying what is wrong
// and where.
std::optional<QString> Exportieren(const QString& datei, const model::Modell& modell, const Flaeche& flaeche,
                                   qreal faktor = 1);
std::optional<QString> Exportieren(const QString& datei, QSize groesse, const Zeichenroutine& zeichnen,
                                   qreal faktor = 1);

// The line of a refused export: the file and the reason (without its full
// stop), for the checks its callers make before it is written.
QString Exportmeldung(const QString& datei, const QString& grund);

// Prints one page: the picture scaled to fit the page's printable area, and,
// where the results switch is on, the formula line and the result lines below
// it as text (the picture then leaves them out of its corner). Gives none on
// success, else one German line.
std::optional<QString> Drucken(QPrinter& drucker, const model::Modell& modell, const Flaeche& flaeche);
// Prints the picture of the routine, scaled to fit the printable area, with
// these lines below it.
std::optional<QString> Drucken(QPrinter& drucker, QSize groesse, const Zeichenroutine& zeichnen,
                               const QStringList& zeilen);

}  // namespace lumora::plot
