// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/regeln.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace lumora::numerik {

namespace {

// Work bound in the interpreter's steps (see Abtaster): a few milliseconds,
// which no ordinary formula comes near with 101 nodes.
constexpr std::int64_t Guthaben = 1'000'000;

// Central differences around m: steigung is the slope from l to r, kruemmung half the second
// difference over w². Example: (0,0), (1,1), (2,4) give w = 1, steigung 2 and kruemmung 1, so p(x)
// = 1 + 2(x - 1) + (x - 1)² = x².
std::optional<Parabelstueck> Parabel(const Stuetzwert& l, const Stuetzwert& m, const Stuetzwert& r) {
  const double w = (r.x - l.x) / 2.0;  // signed half width
  if (!l.Gueltig() || !m.Gueltig() || !r.Gueltig() || w == 0.0) {
    return std::nullopt;
  }
  const double steigung = (r.y - l.y) / (2.0 * w);
  const double kruemmung = (r.y - 2.0 * m.y + l.y) / (2.0 * w * w);
  // A w whose square underflows, or differences that overflow, give an infinite or NaN
  // coefficient; that subinterval then gets no parabola.
  if (!std::isfinite(steigung) || !std::isfinite(kruemmung)) {
    return std::nullopt;
  }
  return Parabelstueck{l.x, r.x, m.x, m.y, steigung, kruemmung};
}

}  // namespace

// Only the first failing node is kept, with its x and status; later failures and the sum itself no
// longer matter, since Abschluss reports the kept failure first.
void Regelsummen::Summe::Addieren(long double gewicht, const Stuetzwert& s) {
  if (!s.Gueltig()) {
    if (!fehler_) {
      fehler_ = Ergebnis::Unbestimmt(Ursache::Status, s.x, s.status);
    }
    return;
  }
  summe_ += gewicht * static_cast<long double>(s.y);
}

Ergebnis Regelsummen::Summe::Abschluss(bool vollstaendig) const {
  if (fehler_) {
    return *fehler_;
  }
  if (!vollstaendig) {
    return Ergebnis::Unbestimmt(Ursache::Aufwand);
  }
  // The long double sum can be finite yet beyond double, which turns into an overflow here.
  const auto wert = static_cast<double>(summe_);
  return std::isfinite(wert) ? Ergebnis::Wert(wert) : Ergebnis::Unbestimmt(Ursache::Ueberlauf);
}

void Regelsummen::Teilintervall(const Stuetzwert& links, const Stuetzwert& mitte, const Stuetzwert& rechts) {
  // Each subinterval with its own width, so a rounded end moves no weight
  // from one to the next.
  const long double breite = static_cast<long double>(rechts.x) - links.x;
  // Weights h/6, 4h/6 and h/6 with the signed width, so b < a gives negative sums.
  fass_.Addieren(breite / 6.0L, links);
  fass_.Addieren(4.0L * breite / 6.0L, mitte);
  fass_.Addieren(breite / 6.0L, rechts);
  trapez_.Addieren(breite / 2.0L, links);
  trapez_.Addieren(breite / 2.0L, rechts);
  mittelpunkt_.Addieren(breite, mitte);
}

double Teilpunkt(double a, double b, int k, int teile) {
  const long double summe =
      static_cast<long double>(teile - k) * a + static_cast<long double>(k) * static_cast<long double>(b);
  const auto x = static_cast<double>(summe / teile);
  // Where long double is no wider than double the sum may overflow.
  return std::isfinite(x) ? x : std::lerp(a, b, static_cast<double>(k) / teile);
}

double Parabelstueck::Wert(double x) const {
  const double t = x - mitte;
  return ym + (steigung + kruemmung * t) * t;
}

Zerlegung Zerlegen(std::string_view formel, double a, double b, int n) {
  Zerlegung z;
  z.n = std::clamp(n, MinTeilintervalle, MaxTeilintervalle);
  // b - a can overflow although both ends are finite, e.g. a = -1e308 and b = 1e308; then no node
  // is evaluated.
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a)) {
    const Ergebnis eingabe = Ergebnis::Unbestimmt(Ursache::Eingabe);
    z.fassregel = z.trapezregel = z.mittelpunktregel = eingabe;
    return z;
  }
  Abtaster abtaster(formel, Guthaben);
  Regelsummen summen;
  z.teile.reserve(static_cast<std::size_t>(z.n));
  // Each right end becomes the next left end, so n subintervals cost 2n + 1 evaluations.
  std::optional<Stuetzwert> links = abtaster(a);
  for (int k = 1; k <= z.n && links; ++k) {
    const double x = Teilpunkt(a, b, k, z.n);
    const std::optional<Stuetzwert> mitte = abtaster(Teilpunkt(a, b, 2 * k - 1, 2 * z.n));
    const std::optional<Stuetzwert> rechts = abtaster(x);
    // An empty node means the work bound ran out; the unfinished subinterval is dropped, so
    // vollstaendig turns false.
    if (!mitte || !rechts) {
      break;
    }
    summen.Teilintervall(*links, *mitte, *rechts);
    z.teile.push_back({*links, *mitte, *rechts, Parabel(*links, *mitte, *rechts)});
    links = rechts;
  }
  const bool vollstaendig = z.teile.size() == static_cast<std::size_t>(z.n);
  z.fassregel = summen.Fassregel(vollstaendig);
  z.trapezregel = summen.Trapezregel(vollstaendig);
  z.mittelpunktregel = summen.Mittelpunktregel(vollstaendig);
  return z;
}

}  // namespace lumora::numerik
