// SPDX-License-Identifier: GPL-3.0-or-later
// The construction file (*.fassregel): what a saved construction holds, and
// the one reader and writer of its format, UTF-8 JSON of version 1.
//
// A reader refuses a bad file with one German line that says what is wrong
// and where, and changes nothing else; the window and the command line show
// that line as it stands. Saving is atomic: the file on disk is either the
// old one or the complete new one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "model/ausschnitt.h"
#include "model/funktionsansicht.h"
#include "numerik/regeln.h"

namespace lumora::datei {

inline constexpr char Formatname[] = "lumora-fassregel";
inline constexpr int Formatversion = 1;

// A construction is a few hundred bytes; the bound keeps a wrong file (a
// picture, a log) from being read into memory whole.
inline constexpr qint64 HoechsteDateigroesse = qint64{1} << 20;

// Largest |coordinate| in units. In the parabola view a coordinate becomes a
// pixel through Gerundet, which clamps at +-100000 pixels (+-2000 units), so
// no picture needs more; in the function view a and b are used exactly. The
// bound keeps every product the window forms from them (50 * x, (b - a) / n)
// finite and far inside the integer range the conversions test for.
inline constexpr double Koordinatengrenze = model::Stellengrenze;

// The formula edit holds at most this many characters (a line edit's
// maximum), so a longer text could not be shown as it was saved.
inline constexpr qsizetype FunktionHoechstlaenge = 32767;

// Ranges of the spin edits behind the integer keys.
inline constexpr int TeilintervalleMin = numerik::MinTeilintervalle,
                     TeilintervalleMax = numerik::MaxTeilintervalle;
inline constexpr int VerzoegerungMin = 1, VerzoegerungMax = 50;  // milliseconds
inline constexpr int SchrittweiteMin = 0, SchrittweiteMax = 20;  // pixels per tick

// A point in units (50 pixels each), y upward, as the value table shows it.
struct Koordinaten {
  double x = 0;
  double y = 0;
  bool operator==(const Koordinaten&) const = default;
};

// The point the simulation moves; C is the point M.
enum class BewegterPunkt { A, B, C };

// Every key of the file with its start value, which is also what a missing
// optional key means. The points are the start picture at the window's
// defined size: A (-3.64, 6), B (3.62, 7.32), M (0, 3.68).
struct Konstruktion {
  Koordinaten A{-3.64, 6};
  Koordinaten B{3.62, 7.32};
  Koordinaten C{0, 3.68};
  QString funktion;  // f(X) as typed; empty selects the parabola view
  int teilintervalle = 1;
  // The function view's view in units; none is the standard frame.
  std::optional<model::Ausschnitt> ausschnitt;
  // Both axes of that view at one scale; written only when on.
  bool gleicheEinheiten = false;
  bool achsenbeschriftung = true;
  bool ergebnisse = true;
  bool koordinatensystem = true;
  bool tabelle = false;
  BewegterPunkt bewegter_punkt = BewegterPunkt::A;
  int verzoegerung = 1;
  int schrittweite = 1;
  bool operator==(const Konstruktion&) const = default;
};

// Either a construction or the German line that says why there is none.
struct Leseergebnis {
  std::optional<Konstruktion> konstruktion;
  QString fehler;  // empty exactly when konstruktion is set
};

// Reads the bytes of a construction file. Unknown keys are ignored, so that
// a later version can add some; a missing optional key keeps its start value.
Leseergebnis KonstruktionLesen(const QByteArray& daten);

// Reads the file at pfad (at most HoechsteDateigroesse bytes). Every message
// starts with the file's name.
Leseergebnis KonstruktionLaden(const QString& pfad);

// Whether k can be saved: every value within its range. Returns the message
// for the first value that is not, naming its key.
std::optional<QString> KonstruktionPruefen(const Konstruktion& k);

// The file's bytes: UTF-8 JSON, one line per group of keys, in a fixed order.
// Doubles are written in their shortest form that reads back to the same
// value. k must pass KonstruktionPruefen.
QByteArray KonstruktionAlsJson(const Konstruktion& k);

// Checks k and writes it to pfad atomically. Returns the message (starting
// with the file's name) on failure, in which case an existing file at pfad
// is left as it was.
std::optional<QString> KonstruktionSpeichern(const Konstruktion& k, const QString& pfad);

}  // namespace lumora::datei
