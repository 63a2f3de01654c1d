// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that follow the program's language while it runs. German is the
// source: an object keeps the German original of each text it shows, so a
// change of language sets the text anew without knowing where it came from
// (the window definition, the module script or a handler).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace lumora::toolkit {

// The context of every text of the program in its catalogue.
inline constexpr const char* kTextkontext = "Lumora";

// The German text in the program's language; itself where the catalogue has
// none (in German always).
QString Uebersetzt(const QString& deutsch);
QString Uebersetzt(const char* deutsch);

enum class Textrolle { Text, Tooltip, Zugangsname, Zugangsbeschreibung, Titel };

// Sets `deutsch`, translated, as the role's text of `objekt` (a label, a
// button, an action, a panel's caption, a window's title) and keeps it.
void SetzeText(QObject* objekt, const QString& deutsch, Textrolle rolle = Textrolle::Text);
// Sets every kept text of `wurzel` and of its descendants again.
void TexteErneuern(QObject* wurzel);

}  // namespace lumora::toolkit
