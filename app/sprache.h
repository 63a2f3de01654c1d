// SPDX-License-Identifier: GPL-3.0-or-later
// Language and look of the program, the same on every machine: German texts
// (Qt's own too) and German number formats whatever the machine's locale,
// sizes in logical pixels at 96 dpi, shown at the screen's scale.
#pragma once

#include <QApplication>

namespace lumora::app {

// Before the application object exists: takes the screen's scale as it is
// (no rounding to whole factors).
void VorStart();

// Loads Qt's German catalogues and sets the German locale, the style and the
// program's names and icon. False when the catalogues were not found.
bool Einrichten(QApplication& anwendung);

}  // namespace lumora::app
