// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the program's language (toolkit/uebersetzung.h).
#pragma once

#include "toolkit/uebersetzung.h"

namespace lumora::app {

using toolkit::kTextkontext;
using toolkit::SetzeText;
using toolkit::TexteErneuern;
using toolkit::Textrolle;
using toolkit::Uebersetzt;

}  // namespace lumora::app
