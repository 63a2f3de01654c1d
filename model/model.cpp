// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lumora::model {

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

std::int32_t Skaliert(std::int32_t v, double faktor) {
  return Gerundet(static_cast<long double>(v) * static_cast<long double>(faktor));
}

namespace {
// The design frame's middle, where the axes cross.
constexpr std::int32_t kEntwurfsmitte = 200;

struct Startlage {
  int slot;
  Punkt entwurf;
};
// A, B and M of the barrel rule's start picture, in design lengths.
constexpr std::array<Startlage, 3> kFassregelstart{{
    {SlotA, {90, 140}},
    {SlotB, {310, 100}},
    {SlotM, {200, 210}},
}};
}  // namespace

std::int32_t Achsenspalte(double faktor) { return Skaliert(kEntwurfsmitte, faktor); }

std::int32_t Achsenzeile(double faktor) { return Achsenspalte(faktor) + kEntwurfsmitte; }

double Faktorfuer(std::int32_t boxbreite, std::int32_t boxhoehe) {
  const long double breite = static_cast<long double>(boxbreite) / 400.0L;
  const long double hoehe = static_cast<long double>(boxhoehe) / 400.0L;
  return static_cast<double>(hoehe < breite ? hoehe : breite);
}

void Startpositionen(Modell& modell) {
  modell.Punktanzahl = 0;
  modell.Punkte.fill(Punkt{});
  modell.Punkte[0] = {Achsenspalte(modell.Faktor), Achsenspalte(modell.Faktor)};
  if (modell.Modulnummer != Fassregelmodul) return;
  for (const Startlage& lage : kFassregelstart)
    modell.Punkte[lage.slot] = {Skaliert(lage.entwurf.x, modell.Faktor),
                                Skaliert(lage.entwurf.y, modell.Faktor)};
  modell.Punktanzahl = static_cast<std::int32_t>(kFassregelstart.size());
}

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

}  // namespace lumora::model
