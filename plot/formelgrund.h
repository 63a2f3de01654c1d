// SPDX-License-Identifier: GPL-3.0-or-later
// Why a formula was refused, in the program's language: the reader gives a
// code and its values, the catalogue the words.
#pragma once

#include <QString>

#include <array>

#include "formula/fehlergrund.h"

namespace lumora::plot {

// The German templates of the reasons, indexed by their code, as the
// catalogue knows them; they are the reader's own German texts.
const std::array<const char*, formula::kFehlergruende>& Grundvorlagen();
// The place added after a reason, "(Zeichen %1)".
const char* Stellenvorlage();

// The reason in the program's language; empty for no reason.
QString Formelgrund(const formula::Grundwerte& grund);

}  // namespace lumora::plot
