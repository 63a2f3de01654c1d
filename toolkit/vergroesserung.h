// SPDX-License-Identifier: GPL-3.0-or-later
// Where a paint box puts a picture drawn at a device ratio of its own and
// which picture pixel lies under the mouse. A picture of logical size s drawn
// at ratio R holds Geraetekante(s, R) device pixels; the box shows them pixel
// for pixel on its own device pixels (ratio d), so the picture looks R / d
// times its logical size: larger by z when R = z * d. The helpers work in
// device pixels of the box, so the picture's edge lies on a whole device
// pixel and a mouse position maps to the logical pixel whose device block
// (Geraetekante) holds it.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace lumora::toolkit {

// Top left corner, in device pixels of the box, of a picture of `bild` device
// pixels centred in a box of `box` logical pixels at ratio d (rounded down);
// 0 along a side where the picture is not smaller than the box.
QPoint Bildursprung(QSize box, QSize bild, qreal verhaeltnis);

// The picture's logical coordinate under a box position (logical, as Qt
// reports it): the device pixel at it, counted from the picture's corner
// `ursprung` (device pixels), in the picture's blocks at `bildverhaeltnis`.
// Outside the picture the blocks continue, so a drag past its edge keeps
// going. Unmagnified with the corner at 0, a whole position is itself.
int Bildkoordinate(qreal position, int ursprung, qreal verhaeltnis, qreal bildverhaeltnis);
QPoint Bildpunkt(QPointF position, QPoint ursprung, qreal verhaeltnis, qreal bildverhaeltnis);

}  // namespace lumora::toolkit
