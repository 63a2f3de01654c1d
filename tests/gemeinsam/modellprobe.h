// SPDX-License-Identifier: GPL-3.0-or-later
// What the model and picture tests share: the paint box at the window's defined size,
// the picture's colours as the buffer holds them, and the model a reset
// leaves there in either view.
#pragma once

#include <QImage>

#include "model/farben.h"
#include "model/funktionsansicht.h"
#include "model/model.h"

namespace lumora::probe {

// P12 and PaintBox1 at the defined window size; the y axis then lies on
// stored column 331, the x axis on row 531, and Versatz is 50.
inline constexpr int Breite = 826;
inline constexpr int Hoehe = 661;
inline constexpr double Faktor = 661.0 / 400.0;
inline constexpr std::int32_t Versatz = 50;

inline constexpr QRgb Weiss = model::farben::Weiss;
inline constexpr QRgb Schwarz = model::farben::Schwarz;
inline constexpr QRgb Rot = model::farben::Rot;
inline constexpr QRgb Gelb = model::farben::Gelb;
inline constexpr QRgb Blau = model::farben::Blau;
inline constexpr QRgb Gruen = model::farben::Gruen;

// The view's model after a reset at that size, with the axes on: the barrel
// rule's A, B and M at (149, 231), (512, 165), (331, 347) in the parabola
// view; A and B alone in the function view, whose values the test sets.
// Versatz is 0 as before the first picture; BeiVersatz gives it the value
// the first picture chooses.
inline model::Modell Startmodell(std::int32_t modul = model::Fassregelmodul) {
  model::Modell modell;
  modell.Modulnummer = modul;
  modell.Faktor = Faktor;
  modell.Koordinatensystem = true;
  model::Startpositionen(modell);
  if (modul == model::Funktionsmodul) modell.Punktanzahl = 2;
  return modell;
}

inline model::Modell BeiVersatz(model::Modell modell) {
  modell.Versatz = Versatz;
  return modell;
}

}  // namespace lumora::probe
