// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/integral.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "formula/formula.h"
#include "numerik/stuetzwert.h"

namespace lumora::numerik {

namespace {

namespace quadratur = boost::math::quadrature;

// |K15 - G7| overstates the error of K15 by orders for smooth f, so asking it
// for 1e-11 leaves a wide margin to 10 significant digits.
constexpr double Toleranz = 1e-11;
// Each panel's sum rounds to about 2ε of its magnitude, so an integral that
// cancels (∫ sin over nearly a period) cannot be had to 10 digits of itself:
// there the error may reach this share of ∫|f| instead.
constexpr double Rundungsboden = 1e-14;
// Share of b - a next to each end where a failing node belongs to a singular
// end point rather than to a pole or gap inside.
constexpr double Randzone = 1e-12;
// Largest share of |I| the part cut off next to a singular end may have: the
// interpreter's cap and power guard decide how close to the end f can be
// evaluated, and so how many digits such an integral can have at all.
constexpr double Randtoleranz = 1e-6;

// Work bounds in the interpreter's steps (see Abtaster). A step costs from
// under 1 ns (GAMMA) to about 12 ns (a binomial's loop), so these hold the
// quadratures to about 12 and 6 ms at worst, whatever the formula.
constexpr std::int64_t GuthabenGaussKronrod = 1'000'000;
constexpr std::int64_t GuthabenTanhSinh = 500'000;
// 15 evaluations per panel: at most 7500 evaluations, enough for about 250
// periods of a sine or 12 jumps resolved to 1e-12.
constexpr std::size_t MaxPanele = 500;
// Each level doubles the nodes: about 1200 evaluations at level 8.
constexpr std::size_t TanhSinhStufen = 8;
// Boost's tanh-sinh needs b - a well above the smallest normal double (its
// node limits divide by it) and well above the rounding of the ends.
constexpr double KleinsteTanhSinhBreite = 1e-280;
constexpr double KleinsteRelativeTanhSinhBreite = 1e-10;

// Thrown out of Boost's loops by the integrand when a node decides the result.
struct Abbruch {
  Ergebnis grund;
};

// Next to one end: the innermost good node (its distance and |f| there), and
// whether failing nodes were cut off.
struct Rand {
  double abstand = std::numeric_limits<double>::infinity();
  double betrag = 0.0;
  bool abgeschnitten = false;
};

// f for the quadratures: every node through the interpreter, within a work
// bound. A failing node ends the quadrature, unless it lies in the zone next
// to an end and that is allowed; then it counts as 0 and the part cut off is
// judged afterwards.
class Integrand {
 public:
  Integrand(std::string_view formel, double lo, double hi, std::int64_t guthaben, bool randfehlerErlaubt)
      : abtaster_(formel, guthaben),
        lo_(lo),
        hi_(hi),
        zone_(Randzone * (hi - lo)),
        randfehlerErlaubt_(randfehlerErlaubt) {}

  double operator()(double x) {
    const std::optional<Stuetzwert> s = abtaster_(x);
    if (!s) {
      throw Abbruch{Ergebnis::Unbestimmt(Ursache::Aufwand)};
    }
    const bool links = x - lo_ <= hi_ - x;
    const double abstand = links ? x - lo_ : hi_ - x;
    const bool amGrenzwert = !(std::abs(s->y) < formula::Grenzwert);
    if (amGrenzwert || !s->Gueltig()) {
      if (randfehlerErlaubt_ && abstand <= zone_) {
        raender_[links ? 0 : 1].abgeschnitten = true;
        return 0.0;
      }
      throw Abbruch{amGrenzwert ? Ergebnis::Unbestimmt(Ursache::Grenzwert, x, s->status)
                                : Ergebnis::Unbestimmt(Ursache::Status, x, s->status)};
    }
    Rand& rand = raender_[links ? 0 : 1];
    if (abstand < rand.abstand) {
      rand.abstand = abstand;
      rand.betrag = std::abs(s->y);
    }
    return s->y;
  }

  // Estimate of the part of ∫|f| that no node covers next to the ends; the
  // nodes crowd so closely there that |f|·distance at the innermost good node
  // bounds it for any integrable power of the distance up to about -1/2.
  double Randanteil() const {
    double anteil = 0.0;
    for (const Rand& rand : raender_) {
      if (std::isfinite(rand.abstand)) {
        anteil += rand.betrag * rand.abstand;
      } else if (rand.abgeschnitten) {
        return std::numeric_limits<double>::infinity();
      }
    }
    return anteil;
  }

 private:
  Abtaster abtaster_;
  double lo_;
  double hi_;
  double zone_;
  bool randfehlerErlaubt_;
  std::array<Rand, 2> raender_{};
};

struct Naeherung {
  double wert = 0.0;
  double fehler = 0.0;
  double betrag = 0.0;  // ∫|f|

  bool Genau() const { return fehler <= Toleranz * std::abs(wert) + Rundungsboden * betrag; }
  bool Endlich() const { return std::isfinite(wert) && std::isfinite(betrag); }
};

struct Panel {
  double links = 0.0;
  double rechts = 0.0;
  Naeherung naeherung;
};

// Boost's rule on [-1, 1], mapped onto the panel here: its own mapping leaves
// the error estimate unscaled in this Boost version.
Panel Panelwert(Integrand& f, double links, double rechts) {
  const double mitte = std::midpoint(links, rechts);
  const double halb = (rechts - links) / 2.0;
  double fehler = 0.0;
  double betrag = 0.0;
  const double k = quadratur::gauss_kronrod<double, 15>::integrate(
      [&](double t) { return f(mitte + halb * t); }, -1.0, 1.0, 0, 0.0, &fehler, &betrag);
  return {links, rechts, {halb * k, halb * fehler, halb * betrag}};
}

// The two halves of a panel. Each keeps at least half of what they together
// disagree with the whole: Kronrod and its embedded Gauss rule are both
// symmetric, and for a piecewise linear f whose jumps lie nearly mirrored in
// a panel (FRAC(X) on [-3,3; -1,75]) they agree to the last digit and are
// both wrong; the halves are not mirrored alike, so their sum gives it away.
std::array<Panel, 2> Halbieren(Integrand& f, const Panel& ganz) {
  const double mitte = std::midpoint(ganz.links, ganz.rechts);
  std::array<Panel, 2> haelften = {Panelwert(f, ganz.links, mitte), Panelwert(f, mitte, ganz.rechts)};
  const double abweichung =
      std::abs(haelften[0].naeherung.wert + haelften[1].naeherung.wert - ganz.naeherung.wert);
  for (Panel& h : haelften) {
    h.naeherung.fehler = std::max(h.naeherung.fehler, abweichung / 2.0);
  }
  return haelften;
}

bool Teilbar(const Panel& p) {
  const double mitte = std::midpoint(p.links, p.rechts);
  return p.links < mitte && mitte < p.rechts;
}

Naeherung Summe(const std::vector<Panel>& panele) {
  Naeherung n;
  for (const Panel& p : panele) {
    n.wert += p.naeherung.wert;
    n.fehler += p.naeherung.fehler;
    n.betrag += p.naeherung.betrag;
  }
  return n;
}

// Global adaptive Gauss–Kronrod: bisects the panel with the largest error
// until the sum is accurate, the panels are used up or a panel cannot be
// halved any more. The whole interval is always halved once, so that even
// the first estimate is checked by a second node set.
Ergebnis GaussKronrod(std::string_view formel, double lo, double hi, Naeherung& ergebnis) {
  Integrand f(formel, lo, hi, GuthabenGaussKronrod, false);
  std::vector<Panel> panele;
  panele.reserve(MaxPanele);
  const Panel ganz = Panelwert(f, lo, hi);
  if (!Teilbar(ganz)) {
    panele.push_back(ganz);
  } else {
    const auto haelften = Halbieren(f, ganz);
    panele.assign(haelften.begin(), haelften.end());
  }
  while (true) {
    ergebnis = Summe(panele);
    if (!ergebnis.Endlich()) {
      return Ergebnis::Unbestimmt(Ursache::Ueberlauf);
    }
    if (ergebnis.Genau()) {
      return Ergebnis::Wert(ergebnis.wert);
    }
    if (panele.size() >= MaxPanele) {
      return Ergebnis::Unbestimmt(Ursache::Aufwand);
    }
    const auto schlechtestes = std::max_element(
        panele.begin(), panele.end(),
        [](const Panel& p, const Panel& q) { return p.naeherung.fehler < q.naeherung.fehler; });
    if (!Teilbar(*schlechtestes)) {
      return Ergebnis::Unbestimmt(Ursache::KeineKonvergenz);
    }
    const auto haelften = Halbieren(f, *schlechtestes);
    *schlechtestes = haelften[0];
    panele.push_back(haelften[1]);
  }
}

Ergebnis TanhSinh(std::string_view formel, double lo, double hi, Naeherung& ergebnis) {
  // Its node tables are built once and grow on demand.
  static quadratur::tanh_sinh<double> verfahren(TanhSinhStufen);
  Integrand f(formel, lo, hi, GuthabenTanhSinh, true);
  ergebnis.wert = verfahren.integrate([&](double x) { return f(x); }, lo, hi, Toleranz, &ergebnis.fehler,
                                      &ergebnis.betrag);
  if (!ergebnis.Endlich()) {
    return Ergebnis::Unbestimmt(Ursache::Ueberlauf);
  }
  // The cut shows in the level-to-level difference too: it is part of what the
  // estimate may be.
  const double rand = f.Randanteil();
  const double boden = Rundungsboden * ergebnis.betrag;
  const double wert = std::abs(ergebnis.wert);
  if (!(ergebnis.fehler <= Toleranz * wert + boden + rand) || !(rand <= Randtoleranz * wert + boden)) {
    return Ergebnis::Unbestimmt(Ursache::KeineKonvergenz);
  }
  return Ergebnis::Wert(ergebnis.wert);
}

// Runs one quadrature; a node that ends it early gives its reason.
template <typename Verfahren>
Ergebnis Versuchen(Verfahren verfahren, std::string_view formel, double lo, double hi, Naeherung& naeherung) {
  try {
    return verfahren(formel, lo, hi, naeherung);
  } catch (const Abbruch& abbruch) {
    return abbruch.grund;
  } catch (const std::runtime_error&) {
    // Boost's evaluation_error: a sum that is no number.
    return Ergebnis::Unbestimmt(Ursache::Ueberlauf);
  }
}

bool TanhSinhMoeglich(double lo, double hi) {
  const double breite = hi - lo;
  return breite > KleinsteTanhSinhBreite &&
         breite > KleinsteRelativeTanhSinhBreite * std::max(std::abs(lo), std::abs(hi));
}

// Is this outcome worth a second try with tanh-sinh? Not for a failing node
// inside [a, b]: a pole or a gap there stays whatever the method.
bool RandKoennteHelfen(const Ergebnis& e, double lo, double hi) {
  if (e.ursache == Ursache::Status || e.ursache == Ursache::Grenzwert) {
    return std::min(e.stelle - lo, hi - e.stelle) <= Randzone * (hi - lo);
  }
  return e.ursache == Ursache::KeineKonvergenz || e.ursache == Ursache::Aufwand;
}

// A value no larger than its own error estimate is 0 (∫ sin over a period).
Ergebnis Endwert(const Naeherung& n, double vorzeichen) {
  if (std::abs(n.wert) <= n.fehler) {
    return Ergebnis::Wert(0.0);
  }
  return Ergebnis::Wert(vorzeichen * n.wert);
}

}  // namespace

Ergebnis Integral(std::string_view formel, double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a)) {
    return Ergebnis::Unbestimmt(Ursache::Eingabe);
  }
  if (a == b) {
    return Ergebnis::Wert(0.0);
  }
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  const double vorzeichen = b < a ? -1.0 : 1.0;
  Naeherung naeherung;
  const Ergebnis gk = Versuchen(GaussKronrod, formel, lo, hi, naeherung);
  if (gk.Bestimmt()) {
    return Endwert(naeherung, vorzeichen);
  }
  if (!RandKoennteHelfen(gk, lo, hi) || !TanhSinhMoeglich(lo, hi)) {
    return gk;
  }
  const Ergebnis ts = Versuchen(TanhSinh, formel, lo, hi, naeherung);
  if (ts.Bestimmt()) {
    return Endwert(naeherung, vorzeichen);
  }
  return ts;
}

}  // namespace lumora::numerik
