// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the plot leaving the window: written to a file, put on the
// clipboard, printed. The commands of the window and the command line's
// export reach the canvas layer's picture export only through these three.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QPrinter;

namespace lumora::app {

class TFInter;

// Writes the plot as the window shows it to pfad; the name's extension
// selects PNG, SVG or PDF (see bildtyp.h), skalierung (1 to 4) multiplies
// the resolution. Atomic: on failure the German message, starting with the
// file's name, and an existing file at pfad is left as it was.
std::optional<QString> BildSchreiben(const TFInter& fenster, const QString& pfad, double skalierung);

// The plot as the window shows it, for the clipboard.
QImage Zwischenablagebild(const TFInter& fenster);

// One page: the picture scaled to fit the printable area, with the formula
// and the result lines. False when the printer cannot be painted on.
bool Druckseite(const TFInter& fenster, QPrinter& drucker);

}  // namespace lumora::app
