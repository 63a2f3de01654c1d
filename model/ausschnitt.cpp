// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ausschnitt.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"

namespace lumora::model {

namespace {

// A span passes only with finite ends inside ±Ausschnittgrenze and a width from KleinsteSpanne to
// GroessteSpanne; NaN fails every comparison.
bool GueltigeSpanne(double lo, double hi) {
  return std::isfinite(lo) && std::isfinite(hi) && lo >= -Ausschnittgrenze && hi <= Ausschnittgrenze &&
         hi - lo >= KleinsteSpanne && hi - lo <= GroessteSpanne;
}

struct Spanne {
  double lo;
  double hi;
};

// One axis zoomed about c; unchanged where the result would leave the bounds.
Spanne Zoom(Spanne s, double faktor, double c) {
  // Both distances to c shrink by faktor, so c keeps its place: faktor 2 on [0; 10] about 2 gives
  // [1; 6].
  const Spanne neu{c - (c - s.lo) / faktor, c + (s.hi - c) / faktor};
  // An invalid result is rejected whole rather than clamped, so at a limit the axis does not move.
  return GueltigeSpanne(neu.lo, neu.hi) ? neu : s;
}

// One axis moved by d, stopping at the bounds.
Spanne Verschiebung(Spanne s, double d) {
  const double breite = s.hi - s.lo;
  // Written negated so a NaN width also keeps the span; a wider span would make the clamp's low
  // bound exceed its high bound.
  if (!(breite <= 2 * Ausschnittgrenze)) return s;
  double lo = std::clamp(s.lo + d, -Ausschnittgrenze, Ausschnittgrenze - breite);
  if (!std::isfinite(lo)) lo = s.lo;
  return {lo, lo + breite};
}

// [lo; hi] with 5 % margins, opened where it is too narrow, held to the bounds.
Spanne MitRand(double lo, double hi) {
  // Halving each end first keeps the sum of two huge ends from overflowing.
  const double mitte = lo / 2 + hi / 2;
  double breite = hi - lo;
  // A single point ends up 1 wide after the 10 % widening below, before the KleinsteSpanne floor
  // applies.
  if (breite == 0) breite = 1 / 1.1;
  breite = std::max(breite * 1.1, KleinsteSpanne);
  lo = std::max(mitte - breite / 2, -Ausschnittgrenze);
  hi = std::min(mitte + breite / 2, Ausschnittgrenze);
  if (hi - lo < KleinsteSpanne) {
    // Squeezed against a bound: the narrowest span inside it.
    if (lo == -Ausschnittgrenze) hi = lo + KleinsteSpanne;
    else lo = hi - KleinsteSpanne;
  }
  return {lo, hi};
}

}  // namespace

bool GueltigerAusschnitt(const Ausschnitt& a) {
  return GueltigeSpanne(a.xmin, a.xmax) && GueltigeSpanne(a.ymin, a.ymax);
}

std::int32_t Achsenabbildung::Pixel(long double einheit) const { return Gerundet(Genau(einheit)); }

double Achsenabbildung::Einheit(double pixel) const {
  // Inverse of the pixel mapping, computed in long double: (pixel − Ursprung) / Massstab.
  return static_cast<double>((static_cast<long double>(pixel) - Ursprung) / Massstab);
}

Abbildung Standardabbildung(std::int32_t achsenspalte, std::int32_t achsenzeile) {
  // The y scale is negative because pixel rows grow downward while y grows upward.
  return {{static_cast<long double>(achsenspalte), static_cast<long double>(model::Einheit)},
          {static_cast<long double>(achsenzeile), -static_cast<long double>(model::Einheit)}};
}

Abbildung AbbildungFuer(const Ausschnitt& a, int breite, int hoehe, bool gleicheEinheiten) {
  long double sx = static_cast<long double>(breite) / (static_cast<long double>(a.xmax) - a.xmin);
  long double sy = static_cast<long double>(hoehe) / (static_cast<long double>(a.ymax) - a.ymin);
  // With equal units the smaller scale wins, so the whole range fits and the other axis shows
  // more.
  if (gleicheEinheiten) sx = sy = std::min(sx, sy);
  const long double mx = (static_cast<long double>(a.xmin) + a.xmax) / 2;
  const long double my = (static_cast<long double>(a.ymin) + a.ymax) / 2;
  // Centres the range: for breite 400 and x in [−2; 6], sx = 50 and mx = 2, so the origin is 100
  // and x = 2 lands on pixel 200.
  return {{static_cast<long double>(breite) / 2 - sx * mx, sx},
          {static_cast<long double>(hoehe) / 2 + sy * my, -sy}};
}

Ausschnitt SichtbarerAusschnitt(const Abbildung& abbildung, int breite, int hoehe) {
  // Pixel row hoehe is the bottom edge, which is why it gives ymin.
  return {abbildung.x.Einheit(0), abbildung.x.Einheit(breite), abbildung.y.Einheit(hoehe),
          abbildung.y.Einheit(0)};
}

Ausschnitt Gezoomt(const Ausschnitt& a, double faktor, double ux, double uy, Zoomachsen achsen) {
  if (!std::isfinite(faktor) || faktor <= 0) return a;
  Ausschnitt neu = a;
  if (achsen != Zoomachsen::NurY) {
    const Spanne x = Zoom({a.xmin, a.xmax}, faktor, ux);
    neu.xmin = x.lo;
    neu.xmax = x.hi;
  }
  if (achsen != Zoomachsen::NurX) {
    const Spanne y = Zoom({a.ymin, a.ymax}, faktor, uy);
    neu.ymin = y.lo;
    neu.ymax = y.hi;
  }
  return neu;
}

Ausschnitt Verschoben(const Ausschnitt& a, double dx, double dy) {
  // A non-finite shift counts as no shift.
  const Spanne x = Verschiebung({a.xmin, a.xmax}, std::isfinite(dx) ? dx : 0);
  const Spanne y = Verschiebung({a.ymin, a.ymax}, std::isfinite(dy) ? dy : 0);
  return {x.lo, x.hi, y.lo, y.hi};
}

std::optional<Ausschnitt> Eingepasst(double a, double b, double yklein, double ygross) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(yklein) || !std::isfinite(ygross))
    return std::nullopt;
  const Spanne x = MitRand(std::min(a, b), std::max(a, b));
  // Including 0 keeps the x-axis in view.
  const Spanne y = MitRand(std::min({yklein, ygross, 0.0}), std::max({yklein, ygross, 0.0}));
  return Ausschnitt{x.lo, x.hi, y.lo, y.hi};
}

}  // namespace lumora::model
