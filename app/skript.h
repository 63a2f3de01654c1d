// SPDX-License-Identifier: GPL-3.0-or-later
// The module script as a computation: reading its lines and numbers, and a
// module's section applied to a value (the model and the picture's
// switches). Each directive's effect on that value is a pure function
// (direktiven.cpp); what a directive does to the window's controls beside it
// is shown by the window from the directive's lines, so the same section
// gives the same model with a window and without one (the command line's
// picture).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "model/model.h"

namespace lumora::app {

// Optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Any other text, an
// empty line or a value outside the int32 range reads as 0.
std::int32_t Zahlwert(const QString& text);

// The line at `zeiger`, which moves on by one; an empty text past either end.
QString Zeilentext(const QStringList& skript, std::int32_t& zeiger);

// The switches the picture depends on: the axis numbers (CB1), the results
// (CB2) and the value table (CB7), which takes its room from the plot.
struct Bildschalter {
  bool zahlen = false;
  bool ergebnisse = false;
  bool tabelle = false;
  bool operator==(const Bildschalter&) const = default;
};

// What the script sets up that the picture is computed from. The model's
// Zeiger is the reader's position in the script.
struct Skriptstand {
  model::Modell modell;
  Bildschalter schalter;
  bool operator==(const Skriptstand&) const = default;
};

// A directive with the lines that follow it, as many as it reads.
struct Direktivaufruf {
  std::size_t eintrag = 0;  // its row in the table of directives
  QStringList zeilen;
};

// The directive `zeile` names, with its lines read from `zeiger` on (which
// moves past them); none when the line names no directive.
std::optional<Direktivaufruf> DirektiveLesen(const QString& zeile, const QStringList& skript,
                                             std::int32_t& zeiger);

// What the directive does to the model and the switches.
Skriptstand DirektiveRechnen(const Direktivaufruf& aufruf, Skriptstand stand);

// Whoever shows a section beside the value: the window, with its panels,
// labels and sliders. Each call may take `stand` from what its own handlers
// derived meanwhile (the picture's points); the walk goes on from there.
class Abschnittsanzeige {
 public:
  virtual ~Abschnittsanzeige() = default;
  // The section is applied for the first time since another module was;
  // its panel mask, none when the script has no section for the module.
  virtual void Beginnen(const std::optional<QString>& maske, Skriptstand& stand) = 0;
  // After the directive took effect on `stand`.
  virtual void Direktive(const Direktivaufruf& aufruf, Skriptstand& stand) = 0;
  // The module's description, German, an empty line as a blank.
  virtual void Beschreibung(const QStringList& zeilen, Skriptstand& stand) = 0;
};

// The section of the model's Modulnummer applied to `stand`: the panel mask,
// the directives up to the lone "[" and the description up to the next
// section. Once per module: where LetztesModul names it already, the reader
// only moves past the mask. Without a section it stands at the end and
// nothing is applied.
void ModulabschnittAnwenden(const QStringList& skript, Skriptstand& stand,
                            Abschnittsanzeige* anzeige = nullptr);

}  // namespace lumora::app
