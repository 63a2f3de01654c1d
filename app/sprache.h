// SPDX-License-Identifier: GPL-3.0-or-later
// Language and look of the program, the same on every machine: German texts
// (Qt's own too) and German number formats whatever the machine's locale,
// sizes in logical pixels at 96 dpi, shown at the screen's scale.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumora::app {

// Before the application object exists: takes the screen's scale as it is
// (no rounding to whole factors).
void VorStart();

// Loads Qt's German catalogues and sets the German locale and the program's
// names: what every run needs, with a window or without one (the command
// line's picture, which has a QGuiApplication only). False when the
// catalogues were not found.
bool Grundeinrichten();
// Grundeinrichten, then the style, the font and the icon of the windows.
bool Einrichten(QApplication& anwendung);

// The language of the desktop, for what the program offers in more than one
// language (the handbook): German for German, English for every other one.
enum class Sprache { Deutsch, Englisch };

// Read from LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG, the
// first one set deciding; "C", "POSIX" or none set mean German.
Sprache Desktopsprache();
// The same from the variables `lesen` gives (empty for unset).
Sprache Desktopsprache(const std::function<QByteArray(const char* name)>& lesen);
// "de" or "en".
QString Sprachkuerzel(Sprache sprache);

// The window's language: the one last chosen in its menu (QSettings), else
// the desktop's.
Sprache Programmsprache();
// Switches the running program to `sprache`: our English catalogue (none for
// German, whose texts are the source), Qt's German catalogue for the
// standard dialogs in German, the locale and the decimal sign of the
// numbers. Every widget then receives a LanguageChange event.
void SpracheAnwenden(Sprache sprache);
// The language last applied; German before any.
Sprache AngewandteSprache();
// Remembers the choice of the menu for the next start.
void SpracheMerken(Sprache sprache);
// A text of the command lines, which run before any application object:
// the German text in the desktop's language, %1, %2, … replaced by `werte`
// in one pass (a value holding "%2" stays as it is).
QString Befehlszeilentext(const char* deutsch, const QStringList& werte = {});
std::string Befehlszeilenmeldung(const char* deutsch, std::initializer_list<std::string_view> werte = {});

}  // namespace lumora::app
