// SPDX-License-Identifier: GPL-3.0-or-later
// The module script the program ships: the window holds it in its hidden
// list box ListBox1 and reads its views from it, and the command line's
// picture is computed from it without a window.
#pragma once

#include <QStringList>

namespace lumora::app {

// Its lines in German, as written.
QStringList Modulskript();

}  // namespace lumora::app
