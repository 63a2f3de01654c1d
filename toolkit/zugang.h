// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers (over AT-SPI on Linux) are told about our own widgets.
// Qt describes its own widgets itself; for ours it would only see anonymous
// containers. So a panel lists just the children it shows (never a hidden or
// cut-off one, and so never the items of a hidden list box), a paint box is a
// picture with a name and a description, a spin edit is a spin box with its
// value, minimum and maximum, and a top-level window derived from QWidget is
// a window named by its caption.
#pragma once

namespace lumora::toolkit {

// Registers the accessible interfaces of Panel, PaintBox, SpinEdit and our
// windows with Qt.
// Called by their constructors; the first call does it, later ones nothing.
void ZugangAnmelden();

}  // namespace lumora::toolkit
