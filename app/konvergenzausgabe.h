// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-fassregel --konvergenz DATEI: the convergence table of a function
// view's construction on standard output, without a display.
#pragma once

#include <ostream>
#include <string>

namespace lumora::app {

// Reads the construction at `datei` and writes its table to aus: the exit
// status, 0, or 2 with one German line on fehler when the file cannot be
// read, holds no function or a formula the strict reading refuses.
int KonvergenzAusgeben(const std::string& datei, std::ostream& aus, std::ostream& fehler);

}  // namespace lumora::app
