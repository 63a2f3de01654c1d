// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/formeltexte.h"

namespace lumora::tools {
namespace {

// German help, printed unchanged by main for --help; the raw literal keeps the text as it stands,
// so the \n and \t in the printf example reach the reader as typed. The text starts with the usage
// line and ends in a newline, so fputs needs no extra one. Its examples write values with a
// decimal comma, matching the ',' given as dezimalzeichen in kDeutsch, and the strict error line
// is the formelFehlerhaft prefix followed by a reason and its position.
constexpr std::string_view kHilfeDeutsch = R"(Aufruf: lumora-formel [OPTION …] FORMEL [X …]
       lumora-formel [OPTION …] -

Wertet FORMEL, einen Text der Lumora-Formelsprache, an jedem X aus (Vorgabe:
0) und gibt je X eine Zeile aus: den Wert mit 17 gültigen Ziffern und
Dezimalkomma und den Statuscode (0 kein Fehler, 1 Syntax, 2 Definitionsbereich
oder Überlauf, 3 X über dem Bereich oder INT/HEAVISIDE benutzt, 4 Ergebnis
begrenzt oder Sonderfunktion gescheitert).

FORMEL benutzt X, die Rechenzeichen + - * / ^ und weitere, ein Dezimalkomma
oder einen Dezimalpunkt, die Klammern ( [ | und 72 Funktionen wie SIN, WURZEL,
GAMMA, BESSJ0. Der Text wird als UTF-8 gelesen und nach Windows-1252
umgewandelt, so lassen sich der Malpunkt und É (die Eulersche Zahl) so
eingeben, wie sie sind.

Jedes X ist eine Dezimalzahl mit Dezimalpunkt, wie C's strtod sie liest (-3
und 1e-5 sind X-Werte, keine Optionen); NaN und Unendlich werden abgelehnt.
Vor eine FORMEL, die mit „-“ beginnt, gehört --.

Optionen (alle vor der ersten Auswertung angewandt):
  --streng        streng lesen und auswerten wie die Funktionsansicht:
                  Schulschreibweise (2x, x², π, e, √(x), 1.5), der ganze
                  Text gelesen, keine Begrenzung unterhalb des double-Bereichs,
                  INT und HEAVISIDE ohne Status; eine Formel, die sich nicht
                  lesen lässt, wird mit ihrem Grund abgelehnt (Rückgabewert 2),
                  und ein Wert mit einem Status außer 0 wird als
                  „nicht bestimmbar STATUS“ ausgegeben
  -P V            den Parameter P setzen (auch durch „;“ in einer Formel)
  -Q V            den Parameter Q setzen (den Modul von SN, CN, DN)
  -R V            den Parameter R setzen
  --xmin A        X unter A ablehnen (Status 1) und die Bereichsprüfung
                  einschalten
  --xmax B        X über B ablehnen (Status 3) und die Bereichsprüfung
                  einschalten
  --slot N TEXT   die Formel des Platzes FN setzen (N = 1 … 5)
  --help          diese Hilfe zeigen
  --version       Version und Lizenz zeigen
  --              Ende der Optionen

Mit „-“ statt FORMEL werden Zeilen von der Standardeingabe gelesen und der
Reihe nach in einem Zustand des Interpreters abgearbeitet (P, durch „;“
gesetzt, die Zufallszahlen von MCARLO und jede Einstellung gelten von Zeile zu
Zeile weiter):
  X<TAB>FORMEL    FORMEL an X auswerten und eine Zeile wie oben ausgeben
  P=V  Q=V  R=V   einen Parameter setzen
  XMin=V  XMax=V  eine Grenze der Bereichsprüfung setzen
  XPruefen=0|1    die Bereichsprüfung aus- oder einschalten
  F1=TEXT … F5=TEXT
                  die Formel eines Platzes setzen (TEXT darf leer sein)
  reset           jede Einstellung, P, Q, R, die Plätze und den
                  Zufallsgenerator auf ihren Anfangswert setzen
Leere Zeilen werden übersprungen. Eine fehlerhafte Zeile wird mit ihrer
Nummer auf der Fehlerausgabe gemeldet und übersprungen; der Rückgabewert ist
dann 2.

Rückgabewert: 0 bei Erfolg, 2 bei fehlerhafter Eingabe.

Die Sprache folgt der des Desktops (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
Deutsch für Deutsch, C und POSIX, sonst Englisch.

Beispiele:
  $ lumora-formel '0,5*X^2-1,25*X+3' 0 2 -1
  3 0
  2,5 0
  4,75 0

  $ lumora-formel -P 2 'P*SIN(X)' 1.5707963267948966
  2 0

  $ lumora-formel 'LOG(8;2)'
  3 0

  $ lumora-formel --slot 1 'X^2' 'F1(X)+1' 3
  10 0

  $ lumora-formel 'SQRT(X)' -- -4
  0 2

  $ printf 'P=3\n2\tP*X\nF1=X^2\n4\tF1(X)+1\n' | lumora-formel -
  6 0
  17 0

  $ lumora-formel --streng '2x²' 3
  18 0

  $ lumora-formel --streng '1/x' 0
  nicht bestimmbar 2

  $ lumora-formel --streng '2 3'
  lumora-formel: Formel fehlerhaft: nach „2“ fehlt ein Rechenzeichen (Zeichen 3)
)";

// English help with the same layout and examples as the German one, line for line. Its values
// carry a decimal point, matching the '.' in kEnglisch, and the last example, "Formula error:
// operator missing after “2” (character 3)", is what the formelFehlerhaft prefix, the reason list
// below and its "(character %1)" suffix give together. When an option or a message changes, both
// help texts and both tables need the same edit.
constexpr std::string_view kHilfeEnglisch = R"(Usage: lumora-formel [options] FORMULA [X ...]
       lumora-formel [options] -

Evaluates FORMULA, a text of the Lumora formula language, at each X (default:
0) and prints one line per X: the value with 17 significant digits and a
decimal point, and the status code (0 no error, 1 syntax, 2 domain or
overflow, 3 X above the range or INT/HEAVISIDE used, 4 result capped or
special function failed).

FORMULA uses X, the operators + - * / ^ and more, a decimal comma or point,
the brackets ( [ | and 72 functions such as SIN, WURZEL, GAMMA, BESSJ0.
Text is read as UTF-8 and converted to Windows-1252, so the middle dot and
É (Euler's number) can be typed as they are.

Each X is a decimal number as C's strtod reads it (-3 and 1e-5 are X values,
not options); NaN and infinities are refused. Use -- before a FORMULA that
starts with "-".

Options (all applied before the first evaluation):
  --streng        read and evaluate strictly, as the function view does:
                  school notation (2x, x², π, e, √(x), 1.5), the whole text
                  read, no caps below the double range, INT and HEAVISIDE
                  without status; a formula that cannot be read is refused
                  with its reason (exit status 2), and a value with a status
                  other than 0 is printed as "undetermined STATUS"
  -P V            set the parameter P (also set by ";" inside a formula)
  -Q V            set the parameter Q (the modulus of SN, CN, DN)
  -R V            set the parameter R
  --xmin A        refuse X below A (status 1) and switch the range check on
  --xmax B        refuse X above B (status 3) and switch the range check on
  --slot N TEXT   set the formula of the slot FN (N = 1 ... 5)
  --help          show this text
  --version       show the version and the licence
  --              end of the options

With "-" in place of FORMULA, lines are read from standard input and worked
through in order in one interpreter state (P set by ";", the random numbers
of MCARLO and every setting carry over from line to line):
  X<TAB>FORMULA   evaluate FORMULA at X and print one line as above
  P=V  Q=V  R=V   set a parameter
  XMin=V  XMax=V  set a bound of the range check
  XPruefen=0|1    switch the range check off or on
  F1=TEXT ... F5=TEXT
                  set a slot's formula (TEXT may be empty)
  reset           restore every setting, P, Q, R, the slots and the
                  random generator to their initial values
Empty lines are skipped. A malformed line is reported on standard error with
its line number and skipped; the exit status is then 2.

Exit status: 0 on success, 2 for malformed input.

The language follows the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
German for German, C and POSIX, English otherwise.

Examples:
  $ lumora-formel '0,5*X^2-1,25*X+3' 0 2 -1
  3 0
  2.5 0
  4.75 0

  $ lumora-formel -P 2 'P*SIN(X)' 1.5707963267948966
  2 0

  $ lumora-formel 'LOG(8;2)'
  3 0

  $ lumora-formel --slot 1 'X^2' 'F1(X)+1' 3
  10 0

  $ lumora-formel 'SQRT(X)' -- -4
  0 2

  $ printf 'P=3\n2\tP*X\nF1=X^2\n4\tF1(X)+1\n' | lumora-formel -
  6 0
  17 0

  $ lumora-formel --streng '2x²' 3
  18 0

  $ lumora-formel --streng '1/x' 0
  undetermined 2

  $ lumora-formel --streng '2 3'
  lumora-formel: Formula error: operator missing after “2” (character 3)
)";

// Aggregate in the order of Formeltexte's fields: help, version text (its %1 becomes the version),
// the prefix put before a strict reader's reason, the text for a value with a status, the decimal
// sign, the messages and the reasons. The 17 messages are read by index, so their order must
// follow the Meldung enum exactly. A missing entry would leave an empty string_view at the end of
// the array instead of a compile error. The reasons come ready-made from DeutscheGruende.
const Formeltexte kDeutsch{
    kHilfeDeutsch,
    "lumora-formel %1\n"
    "Copyright (C) 2026 The Lumora developers\n"
    "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
    "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n",
    "Formel fehlerhaft: ",
    "nicht bestimmbar %1",
    ',',
    {
        "Zeile %1: %2",
        "fehlerhafter X-Wert „%1“",
        "erwartet wird X<TAB>FORMEL, NAME=WERT oder reset",
        "XPruefen nimmt 0 oder 1",
        "unbekannte Einstellung „%1“",
        "fehlerhafter Wert „%1“ für %2",
        "Option %1 braucht einen Wert",
        "fehlerhafter Wert „%1“ für Option %2",
        "Option --slot braucht eine Nummer 1 … 5 und eine Formel",
        "fehlerhafte Platznummer „%1“ (1 … 5)",
        "Platz %1: %2",
        "unbekannte Option „%1“",
        "Formel: %1",
        "keine Formel angegeben (siehe lumora-formel --help)",
        "keine X-Werte mit „-“: die Zeilen der Standardeingabe bringen sie mit",
        "ungültiges UTF-8",
        "das Zeichen %1 gibt es in Windows-1252 nicht",
    },
    formula::DeutscheGruende(),
};

// Same layout as kDeutsch, but the reasons are spelled out here: a list whose first entry is
// empty, then the text appended after a reason with the character position as %1. The messages
// quote values with '…' while the reasons use typographic quotes, as the help's strict example
// shows. The decimal sign '.' is what Ausgeben puts in place of the point of a printed number.
const Formeltexte kEnglisch{
    kHilfeEnglisch,
    "lumora-formel %1\n"
    "Copyright (C) 2026 The Lumora developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n",
    "Formula error: ",
    "undetermined %1",
    '.',
    {
        "line %1: %2",
        "malformed X value '%1'",
        "expected X<TAB>FORMULA, NAME=VALUE or reset",
        "XPruefen takes 0 or 1",
        "unknown setting '%1'",
        "malformed value '%1' for %2",
        "option %1 needs a value",
        "malformed value '%1' for option %2",
        "option --slot needs a number 1 ... 5 and a formula",
        "malformed slot number '%1' (1 ... 5)",
        "slot %1: %2",
        "unknown option '%1'",
        "formula: %1",
        "no formula given (see lumora-formel --help)",
        "no X values with \"-\": the lines on standard input carry them",
        "invalid UTF-8",
        "character %1 is not in Windows-1252",
    },
    {{
         "",
         "invalid character sequence",
         "the formula is empty",
         "malformed number “%1”",
         "unknown name “%1”",
         "“(” missing after “%1”",
         "character “%1” not allowed",
         "“%1” without an opening bracket",
         "nested too deeply",
         "operator missing after “%1”",
         "“%1” is not closed",
         "“%1” does not close “%2” from character %3",
         "value missing before “%1”",
         "value missing after “%1”",
     },
     "(character %1)"},
};

}  // namespace

// German only for Landessprache::Deutsch; every other language gets English. Both tables live at
// namespace scope, so the returned reference stays valid for the whole run.
const Formeltexte& Texte(formula::Landessprache sprache) {
  return sprache == formula::Landessprache::Deutsch ? kDeutsch : kEnglisch;
}

std::string Text(const Formeltexte& texte, Meldung meldung, std::initializer_list<std::string_view> werte) {
  return formula::Einsetzen(texte.meldungen[static_cast<std::size_t>(meldung)], werte);
}

}  // namespace lumora::tools
