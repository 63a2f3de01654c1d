// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the plot leaving the window: written to a file, put on the
// clipboard, printed. The plot layer draws it from the model (bildexport.h);
// these say which surface the window's state asks for.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "model/model.h"
#include "plot/kontext.h"

class QPrinter;

namespace lumora::app {

class TFInter;

// Writes the whole picture of the plot (also while the value table covers
// part of it) to pfad; the name's extension
// selects PNG, SVG or PDF, skalierung (1 to 4) multiplies the resolution.
// Atomic: on failure the German message, and an existing file at pfad is
// left as it was. Refused where only a file may be replaced (see
// datei/schreibziel.h), and onto konstruktion, the construction file the
// picture is made from (empty: none).
std::optional<QString> BildSchreiben(const TFInter& fenster, const QString& pfad, double skalierung,
                                     const QString& konstruktion);
// The same for a picture of this model on this surface, made without a
// window (bildohnefenster.h).
std::optional<QString> BildSchreiben(const model::Modell& modell, const plot::Flaeche& flaeche,
                                     const QString& pfad, double skalierung, const QString& konstruktion);

// The whole picture of the plot, for the clipboard.
QImage Zwischenablagebild(const TFInter& fenster);

// One page: the picture scaled to fit the printable area, with the formula
// and the result lines. The German message when it cannot be printed.
std::optional<QString> Druckseite(const TFInter& fenster, QPrinter& drucker);

}  // namespace lumora::app
