// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts as the window definition asks for them: a family name and a height in
// pixels at 96 dpi. Families missing on the machine (Verdana on Debian) are
// replaced by DejaVu Sans, whose metrics come closest.
#pragma once

#include <QFont>
#include <QString>

namespace lumora::toolkit {

// The family the whole program asks for, in the window and in the picture.
inline QString Programmschrift() { return QStringLiteral("Verdana"); }

// The family actually used for a requested one.
QString Schriftfamilie(const QString& gewuenscht);

// Pixel height of a font given in points, as at 96 dpi (size 10 -> 13 px).
int PunkteZuPixel(int punkte);

// A font of the given family and pixel height; independent of the screen's dpi.
QFont Schrift(const QString& name, int pixel, bool fett = false, bool kursiv = false);

}  // namespace lumora::toolkit
