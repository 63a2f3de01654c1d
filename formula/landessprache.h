// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the program's two languages the desktop asks for. Kept free of Qt
// so the window and the command-line formula tool decide alike.
#pragma once

#include <functional>
#include <string>

namespace lumora::formula {

enum class Landessprache { Deutsch, Englisch };

// Read from LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG, the
// first one set deciding: German for German, English for every other
// language; "C", "POSIX" or none set mean German. `lesen` gives a variable's
// value (empty for unset).
Landessprache Desktopsprache(const std::function<std::string(const char* name)>& lesen);
// The same from the process's environment.
Landessprache Desktopsprache();

}  // namespace lumora::formula
