// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the module script: what a directive does to the
// controls beside its effect on the model and the switches (skript.h), and
// the switches read from and shown in the window's check boxes.
#pragma once

#include "app/skript.h"

namespace lumora::app {

class TFInter;

// Shows the directive in the window's controls: captions, sliders, heights
// and places, the table's header, the help context. The model and the
// switches are the value's (DirektiveRechnen), shown before.
void DirektiveZeigen(TFInter& fenster, const Direktivaufruf& aufruf);

Bildschalter BildschalterLesen(const TFInter& fenster);
// The check boxes take the switches (raising their events as a click
// would), and the table shows or hides with CB7.
void BildschalterZeigen(TFInter& fenster, const Bildschalter& schalter);

}  // namespace lumora::app
