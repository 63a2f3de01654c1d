// SPDX-License-Identifier: GPL-3.0-or-later
// The normal window keeps its defined size against drags on its frame: a
// new size of the plot panel resets the construction, so a stray drag on the
// edge would wipe it. Maximising and restoring still work, and still reset.
//
// Window managers size a window as its base size plus whole steps of its
// resize increment (ICCCM WM_NORMAL_HINTS). With the defined size as the
// base and a step larger than any screen, every drag on the edge ends at the
// defined size, while a maximised or full-screen window, for which the
// managers drop the steps, fills the screen. Motif hints without the resize
// function stop the drag as well, but Openbox, Mutter and KWin then refuse
// to maximise. The steps are only set in the normal state: KWin checks them
// before it lets a window go full screen. Elsewhere than on X11 both
// functions do nothing.
#pragma once

#include <QWidget>

namespace lumora::app {

// Sets the steps for the window's current size, and keeps them set in the
// normal state and dropped while the window is maximised or full screen.
// Once per window.
void RahmenFestlegen(QWidget& fenster);

// Drops the steps at once: before the program itself asks the window
// manager for full screen.
void RahmenFreigeben(QWidget& fenster);

}  // namespace lumora::app
