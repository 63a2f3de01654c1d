// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/funktionsansicht.h"

#include <algorithm>
#include <cmath>

namespace lumora::model {

std::string Funktionstext;
std::optional<FremdesZeichen> Funktionsfremdzeichen;
double StelleA = 0.0;
double StelleB = 0.0;
std::int32_t Teilintervalle = 1;

double BegrenzteStelle(double x) {
  if (std::isnan(x)) return 0.0;
  return std::clamp(x, -Stellengrenze, Stellengrenze);
}

void FunktionsansichtZuruecksetzen() {
  Funktionstext.clear();
  Funktionsfremdzeichen.reset();
  StelleA = 0.0;
  StelleB = 0.0;
  Teilintervalle = 1;
}

}  // namespace lumora::model
