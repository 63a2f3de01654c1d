// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-fassregel: the teaching module "Keplersche Fassregel" in one window.
#include "app/start.h"

int main(int argc, char* argv[]) { return lumora::app::Programm(argc, argv); }
