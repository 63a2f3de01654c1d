// SPDX-License-Identifier: GPL-3.0-or-later
// One scale z for a tree of widgets: the window is designed in logical
// pixels, and the toolkit shows it z times larger, like a picture, without
// laying it out anew. Everything above the toolkit places controls, asks for
// fonts and reads sizes in logical pixels; the widgets themselves have the
// scaled geometry, fonts, style sizes (indicators, slider handles), icon
// sizes and memo margins, so Qt draws them crisp at their real size and
// mouse positions, focus, editors and the accessibility tree all stay those
// of real widgets.
//
// The tree's root (the window's content) is placed by its owner; a control
// in it is placed with SetzeGeometrie and read with Geometrie. A geometry
// changed behind the toolkit's back (Qt's own adjustSize, a test that sets
// one directly) is read back as real pixels at the scale it was made at.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace lumora::toolkit {

// The scale of the tree a widget lies in; 1 outside any.
qreal Massstab(const QWidget* w);

// Makes `wurzel` the root of a tree of logical size `logisch`, shown at
// scale z (a z that is not finite or not above 0 counts as 1), and scales
// every placed control, font, style size and icon in it. The root's own
// place and real size are its owner's to set.
void SetzeMassstab(QWidget* wurzel, qreal z, QSize logisch);

// A logical rectangle at scale z in real pixels: its edges rounded, so
// neighbours stay neighbours; and back.
QRect Real(const QRect& logisch, qreal z);
QRect Logisch(const QRect& real, qreal z);
int Real(int logisch, qreal z);

// A control's place in its parent, logical.
void SetzeGeometrie(QWidget* w, const QRect& logisch);
QRect Geometrie(const QWidget* w);
inline QSize Groesse(const QWidget* w) { return Geometrie(w).size(); }

// adjustSize in logical pixels: the control keeps its place and takes the
// size its contents ask for.
void GroesseAnpassen(QWidget* w);

}  // namespace lumora::toolkit
