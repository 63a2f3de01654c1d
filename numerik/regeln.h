// SPDX-License-Identifier: GPL-3.0-or-later
// The composite rules on n equal subintervals of [a, b]: Kepler's barrel rule
// R = Σ h/6·(f(l) + 4·f(m) + f(r)), the trapezoid rule T = Σ h/2·(f(l) + f(r))
// and the midpoint rule M = Σ h·f(m), with h = (b - a)/n. All three are signed:
// b < a gives the negatives. A rule whose nodes include one with a status
// other than 0 is not determinable; each rule looks only at its own nodes, so
// T may stand where a midpoint fails.
//
// Besides the three numbers, the subintervals keep their nodes and the rule's
// own parabola through them, which the picture draws.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "numerik/ergebnis.h"
#include "numerik/stuetzwert.h"

namespace lumora::numerik {

inline constexpr int MinTeilintervalle = 1;
inline constexpr int MaxTeilintervalle = 50;

// The parabola through the two ends and the midpoint of one subinterval, in
// local form around the midpoint m:
//   p(x) = ym + steigung·(x - m) + kruemmung·(x - m)²
// Its integral over the subinterval is exactly that subinterval's share of R.
struct Parabelstueck {
  double links = 0.0;   // the end on a's side
  double rechts = 0.0;  // the end on b's side
  double mitte = 0.0;
  double ym = 0.0;
  double steigung = 0.0;
  double kruemmung = 0.0;

  double Wert(double x) const;
};

struct Teilintervall {
  Stuetzwert links;
  Stuetzwert mitte;
  Stuetzwert rechts;
  // Only when all three nodes are valid and the ends differ.
  std::optional<Parabelstueck> parabel;
};

struct Zerlegung {
  int n = 0;
  std::vector<Teilintervall> teile;  // from a to b; n of them unless a, b or the work bound fail
  Ergebnis fassregel;
  Ergebnis trapezregel;
  Ergebnis mittelpunktregel;
};

// The three sums over subintervals added one after the other, each with its
// own width: Zerlegen and the convergence table sum in the same order, so
// the same n gives the same numbers to the last bit. The first node that
// fails decides a rule's reason.
class Regelsummen {
 public:
  void Teilintervall(const Stuetzwert& links, const Stuetzwert& mitte, const Stuetzwert& rechts);
  // vollstaendig is false when the work bound ended the nodes early.
  Ergebnis Fassregel(bool vollstaendig) const { return fass_.Abschluss(vollstaendig); }
  Ergebnis Trapezregel(bool vollstaendig) const { return trapez_.Abschluss(vollstaendig); }
  Ergebnis Mittelpunktregel(bool vollstaendig) const { return mittelpunkt_.Abschluss(vollstaendig); }

 private:
  class Summe {
   public:
    void Addieren(long double gewicht, const Stuetzwert& s);
    Ergebnis Abschluss(bool vollstaendig) const;

   private:
    long double summe_ = 0.0L;
    std::optional<Ergebnis> fehler_;
  };
  Summe fass_;
  Summe trapez_;
  Summe mittelpunkt_;
};

// The point k/teile of the way from a to b, ((teile - k)·a + k·b)/teile:
// the products are exact in extended precision and the sum is rounded once,
// so a point that is 0 in exact arithmetic is exactly 0, k = 0 gives a and
// k = teile gives b.
double Teilpunkt(double a, double b, int k, int teile);

// The rules for f on [a, b] with n subintervals (n is held to 1 ... 50, the
// range of the spin edit). The k-th end is Teilpunkt(a, b, k, n) and the k-th
// midpoint Teilpunkt(a, b, 2k - 1, 2n): f is never evaluated a rounding away
// from a pole or a jump at 0. Evaluates f at 2n + 1 nodes, no more, and
// within a work bound of a few milliseconds: for a formula so costly that the bound
// runs out, the rules are not determinable (Aufwand) and only the subintervals
// evaluated so far are listed.
Zerlegung Zerlegen(std::string_view formel, double a, double b, int n);

}  // namespace lumora::numerik
