// SPDX-License-Identifier: GPL-3.0-or-later
// The way from the command line to the window or to the picture: what
// lumora-fassregel's main does.
#pragma once

namespace lumora::app {

// Reads the call; ends with help, version or a fault before Qt starts; reads
// a construction file given, so that a bad one ends here too, before any
// window; then either exports the picture, computed without a window on
// Qt's offscreen platform, which needs no display, or shows the window until
// it is closed. The exit status.
int Programm(int argc, char* argv[]);

}  // namespace lumora::app
