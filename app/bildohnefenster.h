// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a construction computed without a window, for the command
// line's export: the model and the switches a fresh window at its defined
// size would hold after opening the construction, from the same module
// script and the same steps on the value, and the surface with the table
// hidden. Needs a QGuiApplication for the fonts, no QApplication and no
// widget.
#pragma once

#include <optional>

#include "app/skript.h"
#include "datei/konstruktion.h"
#include "model/model.h"
#include "plot/kontext.h"

namespace lumora::app {

struct Ohnefensterbild {
  model::Modell modell;
  plot::Flaeche flaeche;
};

// The state a fresh window starts in: the barrel rule's module reset at
// the defined size, its section of `skript` applied.
Skriptstand Startstand(const QStringList& skript);

// The window's reset Neuwert on the value at the defined size: the
// simulation stopped, the scale, the points where a reset puts them, and
// the section of the model's module applied once.
void Zuruecksetzen(Skriptstand& stand, const QStringList& skript);

// The view with this module number as choosing it shows it the first time;
// nothing for the view shown.
void AnsichtZeigen(Skriptstand& stand, const QStringList& skript, std::int32_t modul);

// The picture the program shows after starting with `konstruktion` (none:
// the start picture), the table hidden; with `einpassen` the function view's
// view fitted as its "Einpassen" fits it. From the shipped module script, or
// from `skript` where given.
Ohnefensterbild KonstruktionsBild(const std::optional<datei::Konstruktion>& konstruktion, bool einpassen);
Ohnefensterbild KonstruktionsBild(const std::optional<datei::Konstruktion>& konstruktion, bool einpassen,
                                  const QStringList& skript);

}  // namespace lumora::app
