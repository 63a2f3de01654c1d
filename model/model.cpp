// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/funktionsansicht.h"

namespace lumora::model {

std::array<Punkt, 61> Punkte{};
std::int32_t Modulnummer = 0;
std::int32_t Punktanzahl = 0;
std::int32_t Versatz = 0;
std::int32_t Zeiger = 0;
std::int32_t Schritt = 1;
std::int32_t Regler1 = 0, Regler2 = 0, Regler3 = 0, Regler4 = 0, Regler6 = 0, Regler7 = 0, Regler8 = 0;
double Faktor = 0.0;
bool Koordinatensystem = false;
bool Gitter = false;
bool Millimeter = false;
bool Ziehen = false;
bool Simulationslauf = false;
bool Richtung = true;
bool Sperre = false;
std::string LetztesModul;

namespace {
constexpr long double kGrenze = 100000.0L;
}

std::int32_t Gerundet(long double x) {
  if (std::isnan(x)) return 0;
  if (x < -kGrenze) return -100000;
  if (x > kGrenze) return 100000;
  // Within the clamp the value fits int32 easily; lrint rounds halves to even
  // under the default rounding mode, like nearbyint, and converts in the same
  // instruction (a rounded value cast to int would switch the FPU's rounding
  // mode twice, which made this a tenth of every repaint).
  return static_cast<std::int32_t>(std::lrint(x));
}

std::int32_t Skaliert(std::int32_t v) {
  return Gerundet(static_cast<long double>(v) * static_cast<long double>(Faktor));
}

std::int32_t Achsenzeile() { return Skaliert(200) + 200; }

double Einheitenx(std::int32_t x, std::int32_t L) {
  return static_cast<double>(std::int64_t{x} - L) / Einheit;
}

double Einheiteny(std::int32_t y, std::int32_t achsenzeile) {
  return static_cast<double>(std::int64_t{achsenzeile} - y) / Einheit;
}

std::int32_t Pixelx(long double u, std::int32_t L) {
  return Gerundet(static_cast<long double>(L) + static_cast<long double>(Einheit) * u);
}

std::int32_t Pixely(long double u, std::int32_t achsenzeile) {
  return Gerundet(static_cast<long double>(achsenzeile) - static_cast<long double>(Einheit) * u);
}

std::int32_t Begrenzt(std::int64_t wert) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void ModellZuruecksetzen() {
  Punkte.fill(Punkt{});
  Modulnummer = 0;
  Punktanzahl = 0;
  Versatz = 0;
  Zeiger = 0;
  Schritt = 1;
  Regler1 = Regler2 = Regler3 = Regler4 = Regler6 = Regler7 = Regler8 = 0;
  Faktor = 0.0;
  Koordinatensystem = false;
  Gitter = false;
  Millimeter = false;
  Ziehen = false;
  Simulationslauf = false;
  Richtung = true;
  Sperre = false;
  LetztesModul.clear();
  FunktionsansichtZuruecksetzen();
}

}  // namespace lumora::model
