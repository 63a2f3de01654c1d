// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a construction file as data, in the order the writer puts
// them: the reader, the writer and the check walk this one table, so a key
// is named, typed and bounded in one place. Not part of the layer's
// interface.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <variant>

#include "datei/konstruktion.h"

namespace lumora::datei::intern {

// Where a key's value lives in the construction; the member's type selects
// how the value is read, written and checked.
using Feld = std::variant<Koordinaten Konstruktion::*, QString Konstruktion::*, int Konstruktion::*,
                          bool Konstruktion::*, BewegterPunkt Konstruktion::*,
                          std::optional<model::Ausschnitt> Konstruktion::*>;

struct Schluessel {
  const char* name;
  Feld feld;
  bool neueZeile;  // the writer starts a new line with this key
  int min = 0;     // range of an integer key
  int max = 0;
  bool nurWennAn = false;  // a switch written only when on (older files lack it)
};

inline constexpr std::array<Schluessel, 14> Schluesselliste{{
    {"A", &Konstruktion::A, true},
    {"B", &Konstruktion::B, false},
    {"C", &Konstruktion::C, false},
    {"funktion", &Konstruktion::funktion, true},
    {"teilintervalle", &Konstruktion::teilintervalle, true, TeilintervalleMin, TeilintervalleMax},
    {"ausschnitt", &Konstruktion::ausschnitt, true},
    {"gleicheEinheiten", &Konstruktion::gleicheEinheiten, false, 0, 0, true},
    {"achsenbeschriftung", &Konstruktion::achsenbeschriftung, true},
    {"ergebnisse", &Konstruktion::ergebnisse, false},
    {"koordinatensystem", &Konstruktion::koordinatensystem, false},
    {"tabelle", &Konstruktion::tabelle, false},
    {"bewegter_punkt", &Konstruktion::bewegter_punkt, true},
    {"verzoegerung", &Konstruktion::verzoegerung, false, VerzoegerungMin, VerzoegerungMax},
    {"schrittweite", &Konstruktion::schrittweite, false, SchrittweiteMin, SchrittweiteMax},
}};

// The names of the points the simulation can move, in the enum's order.
inline constexpr std::array<const char*, 3> Punktnamen{"A", "B", "C"};

// For std::visit with one lambda per type.
template <class... F>
struct Ueberladen : F... {
  using F::operator()...;
};
template <class... F>
Ueberladen(F...) -> Ueberladen<F...>;  // clang 14 does not deduce for aggregates

// „name“ in German quotation marks.
QString InAnfuehrung(const QString& text);

// The start of every message about one key: Schlüssel „name“.
QString Schluesseltext(const char* name);

// A number as the user reads it: shortest exact form, decimal comma.
QString Zahltext(double wert);

// text on one line: every character that is not printable (line breaks,
// control characters) becomes the replacement character.
QString Einzeilig(QString text);

// Whether v is an integer in [min, max]; tested before any conversion, so a
// NaN or a huge value never reaches an int.
bool GanzeZahlIn(double v, int min, int max);

// The message for an integer key whose value (described by gefunden, as in
// "die Zahl 51") is not an integer in the key's range.
QString GanzzahlFehler(const Schluessel& s, const QString& gefunden);

// Whether the writer writes the key: an optional value only when it is set,
// a switch marked nurWennAn only when it is on.
bool Geschrieben(const Schluessel& s, const Konstruktion& k);

// The message for one key's value in k, if it is out of its range.
std::optional<QString> WertPruefen(const Schluessel& s, const Konstruktion& k);

}  // namespace lumora::datei::intern
