// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interaktion.h"

#include <algorithm>
#include <cstdlib>

#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// The slot count is taken from the size of the Punkte array at compile time.
constexpr int kSlotzahl = static_cast<int>(std::tuple_size_v<decltype(m::Modell::Punkte)>);

bool GueltigerSlot(int slot) { return slot >= 0 && slot < kSlotzahl; }

// Slots 0..Punktanzahl, kept inside the table whatever Punktanzahl says.
int LetzterPunktslot(const m::Modell& modell) { return std::min(modell.Punktanzahl, kSlotzahl - 1); }

}  // namespace

// For example, with p.x = 100, Versatz = 20 and p.y = 50, the pixel (124, 54) gives dx = dy = 4
// and hits, while (125, 50) gives dx = 5 and misses. The 64-bit differences cannot overflow.
bool UnterMaus(const m::Modell& modell, int slot, int X, int Y) {
  if (!GueltigerSlot(slot)) return false;
  const auto& p = modell.Punkte[static_cast<std::size_t>(slot)];
  const std::int64_t dx = std::int64_t{X} - p.x - modell.Versatz;
  const std::int64_t dy = std::int64_t{Y} - p.y;
  return std::abs(dx) < kTrefferradius && std::abs(dy) < kTrefferradius;
}

std::optional<int> TrefferBeiDruck(const m::Modell& modell, int X, int Y) {
  std::optional<int> treffer;
  for (int i = 0; i <= LetzterPunktslot(modell); ++i) {
    // No early return, so the last slot that is hit wins.
    if (UnterMaus(modell, i, X, Y)) treffer = i;
  }
  for (int i = kErsterZusatzslot; i <= kLetzterZusatzslot; ++i) {
    if (UnterMaus(modell, i, X, Y)) treffer = i;
  }
  return treffer;
}

bool PunktUnterMaus(const m::Modell& modell, int X, int Y) {
  for (int i = 0; i <= LetzterPunktslot(modell); ++i) {
    if (UnterMaus(modell, i, X, Y)) return true;
  }
  return false;
}

std::int32_t Mitte(std::int32_t a, std::int32_t b) {
  // The sum is taken in 64 bits; Mitte(-3, 0) truncates to -1 and Mitte(3, 0) to 1.
  return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

void Ziehschritt(m::Modell& modell, int X, int Y) {
  if (GueltigerSlot(modell.Zeiger)) {
    // x is stored without Versatz and held by Begrenzt; y is taken as it comes.
    const m::Punkt neu{m::Begrenzt(std::int64_t{X} - modell.Versatz), Y};
    modell.Punkte[static_cast<std::size_t>(modell.Zeiger)] = neu;
  }
  auto& a = modell.Punkte[m::SlotA];
  auto& b = modell.Punkte[m::SlotB];
  auto& mitte = modell.Punkte[m::SlotM];
  mitte.x = Mitte(a.x, b.x);
  const std::int32_t zeile = m::Achsenzeile(modell.Faktor);
  for (auto* p : {&mitte, &a, &b}) {
    // Rows grow downward, so a y below the axis row is pulled back onto it.
    if (p->y >= zeile) p->y = zeile;
  }
}

int BewegterPunkt(bool r2Gewaehlt, bool r3Gewaehlt) {
  int k = 1;
  if (r2Gewaehlt) k = 2;
  if (r3Gewaehlt) k = 3;
  return k;
}

void Simulationsschritt(m::Modell& modell, int k) {
  if (!GueltigerSlot(k)) return;
  auto& p = modell.Punkte[static_cast<std::size_t>(k)];
  p.y =
      m::Begrenzt(modell.Richtung ? std::int64_t{p.y} + modell.Schritt : std::int64_t{p.y} - modell.Schritt);
  const std::int32_t v = p.y;
  // With Schritt = 3 and Richtung set, y = 10 moves to 13. y values 0 and 1 turn the direction, as
  // does the axis row or anything below it.
  if (v < 2) modell.Richtung = !modell.Richtung;
  if (v >= m::Achsenzeile(modell.Faktor)) modell.Richtung = !modell.Richtung;
}

}  // namespace lumora::app
