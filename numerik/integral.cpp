// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/integral.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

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
// under 1 ns (GAMMA) to about 12 ns (a binomial's loop), so these hold each
// quadrature to about 12 and 6 ms at worst, whatever the formula, and the
// whole integral, however often it is split and probed for a pole, to
// about 24 ms.
constexpr std::int64_t GuthabenGaussKronrod = 1'000'000;
constexpr std::int64_t GuthabenTanhSinh = 500'000;
constexpr std::int64_t GuthabenGesamt = 2'000'000;
// Pieces [a, b] may be split into at failing points: a few gaps or
// singularities, each side of which is a singular end.
constexpr std::size_t MaxStuecke = 16;
// Probes for a pole: from 1/100 of b - a down to 1e-10 of it, a hundredfold
// nearer each time, within a bound of their own.
constexpr double Polabstand = 1e-2;
constexpr double KleinsterPolabstand = 1e-10;
constexpr double Polverkleinerung = 1e-2;
constexpr double Polwachstum = 2.0;
constexpr int MinPolschritte = 3;
constexpr std::int64_t GuthabenPol = 50'000;
// 15 evaluations per panel: at most 7500 evaluations, enough for about 250
// periods of a sine or 12 jumps resolved to 1e-12.
constexpr std::size_t MaxPanele = 500;
// A panel narrower than this part of the piece is not halved again: there f
// does not settle (a pole the strict interpreter evaluates far into the
// double range), and the place is worth a split instead of hundreds of
// halvings. Deep enough that the halvings still land on a failing point
// such as the 0 of 1/WURZEL(ABS(X)), far below what an integrable end needs.
constexpr double KleinsteRelativePanelbreite = 1e-40;
// Each level doubles the nodes: about 1200 evaluations at level 8.
constexpr std::size_t TanhSinhStufen = 8;
// Boost's tanh-sinh needs b - a well above the smallest normal double (its
// node limits divide by it) and well above the rounding of the ends.
constexpr double KleinsteTanhSinhBreite = 1e-280;
constexpr double KleinsteRelativeTanhSinhBreite = 1e-10;

// The work bound of one integral, shared by every quadrature it tries, so
// that splitting at failing points costs nothing beyond it.
class Konto {
 public:
  explicit Konto(std::int64_t guthaben) : rest_(guthaben) {}
  std::int64_t Rest() const { return rest_; }
  void Abbuchen(std::int64_t betrag) { rest_ -= betrag; }

 private:
  std::int64_t rest_;
};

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
// bound drawn from the integral's account (and booked back when done). A
// failing node ends the quadrature, unless it lies in the zone next to an end
// and that is allowed; then it counts as 0 and the part cut off is judged
// afterwards.
class Integrand {
 public:
  Integrand(std::string_view formel, double lo, double hi, Konto& konto, std::int64_t hoechstens,
            bool randfehlerErlaubt)
      : konto_(konto),
        guthaben_(std::min(hoechstens, konto.Rest())),
        abtaster_(formel, guthaben_),
        lo_(lo),
        hi_(hi),
        zone_(Randzone * (hi - lo)),
        randfehlerErlaubt_(randfehlerErlaubt) {}
  ~Integrand() { konto_.Abbuchen(guthaben_ - abtaster_.Rest()); }
  Integrand(const Integrand&) = delete;
  Integrand& operator=(const Integrand&) = delete;

  double operator()(double x) {
    const std::optional<Stuetzwert> s = abtaster_(x);
    if (!s) {
      // Out of work: no place to blame.
      throw Abbruch{Ergebnis::Unbestimmt(Ursache::Aufwand, std::numeric_limits<double>::quiet_NaN())};
    }
    const bool links = x - lo_ <= hi_ - x;
    const double abstand = links ? x - lo_ : hi_ - x;
    const bool amGrenzwert = AmGrenzwert(*s);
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

  // The end whose cut-off part is the larger: where the quadrature failed
  // when it did not settle.
  double Randstelle() const {
    const auto anteil = [](const Rand& r) {
      return std::isfinite(r.abstand) ? r.betrag * r.abstand
                                      : (r.abgeschnitten ? std::numeric_limits<double>::infinity() : 0.0);
    };
    return anteil(raender_[0]) >= anteil(raender_[1]) ? lo_ : hi_;
  }

 private:
  Konto& konto_;
  std::int64_t guthaben_;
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
// Gives up with the place of the panel that would not settle.
Ergebnis GaussKronrod(std::string_view formel, double lo, double hi, Konto& konto, Naeherung& ergebnis) {
  Integrand f(formel, lo, hi, konto, GuthabenGaussKronrod, false);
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
    const auto schlechtestes = std::max_element(
        panele.begin(), panele.end(),
        [](const Panel& p, const Panel& q) { return p.naeherung.fehler < q.naeherung.fehler; });
    const double stelle = std::midpoint(schlechtestes->links, schlechtestes->rechts);
    if (panele.size() >= MaxPanele) {
      return Ergebnis::Unbestimmt(Ursache::Aufwand, stelle);
    }
    if (!Teilbar(*schlechtestes) ||
        schlechtestes->rechts - schlechtestes->links < KleinsteRelativePanelbreite * (hi - lo)) {
      return Ergebnis::Unbestimmt(Ursache::KeineKonvergenz, stelle);
    }
    const auto haelften = Halbieren(f, *schlechtestes);
    *schlechtestes = haelften[0];
    panele.push_back(haelften[1]);
  }
}

// Gives up with the end that would not settle.
Ergebnis TanhSinh(std::string_view formel, double lo, double hi, Konto& konto, Naeherung& ergebnis) {
  // Its node tables are built once and grow on demand.
  static quadratur::tanh_sinh<double> verfahren(TanhSinhStufen);
  Integrand f(formel, lo, hi, konto, GuthabenTanhSinh, true);
  ergebnis.wert = verfahren.integrate([&](double x) { return f(x); }, lo, hi, Toleranz, &ergebnis.fehler,
                                      &ergebnis.betrag);
  if (!ergebnis.Endlich()) {
    return Ergebnis::Unbestimmt(Ursache::Ueberlauf);
  }
  // The cut shows in the level-to-level difference too: it is part of what the
  // estimate may be. What |x - e|^-p leaves out next to e is |f|·d/(1 - p),
  // twice the estimate for p = 1/2.
  const double rand = f.Randanteil();
  const double boden = Rundungsboden * ergebnis.betrag;
  const double wert = std::abs(ergebnis.wert);
  if (!(ergebnis.fehler <= Toleranz * wert + boden + 2.0 * rand) || !(rand <= Randtoleranz * wert + boden)) {
    return Ergebnis::Unbestimmt(Ursache::KeineKonvergenz, f.Randstelle());
  }
  return Ergebnis::Wert(ergebnis.wert);
}

// Runs one quadrature; a node that ends it early gives its reason.
template <typename Verfahren>
Ergebnis Versuchen(Verfahren verfahren, std::string_view formel, double lo, double hi, Konto& konto,
                   Naeherung& naeherung) {
  try {
    return verfahren(formel, lo, hi, konto, naeherung);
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

// Does the failure lie next to an end of [lo, hi], where tanh-sinh might
// integrate past it?
bool AmRand(double stelle, double lo, double hi) {
  return std::min(stelle - lo, hi - stelle) <= Randzone * (hi - lo);
}

// Does the failure name a place in [a, b]? (Running out of work names none.)
bool MitOrt(const Ergebnis& e) {
  return (e.ursache == Ursache::Status || e.ursache == Ursache::Grenzwert ||
          e.ursache == Ursache::KeineKonvergenz || e.ursache == Ursache::Aufwand) &&
         !std::isnan(e.stelle);
}

// A point strictly inside [lo, hi] that the quadrature could not evaluate (a
// failing node) or could not resolve (a panel too narrow to halve, or the
// worst one when the panels ran out: a pole that never reaches the cap): the
// two sides of it may still be integrable, each with it as a singular end.
std::optional<double> Trennstelle(const Ergebnis& e, double lo, double hi) {
  const bool ort = MitOrt(e);
  if (!ort || !(lo < e.stelle && e.stelle < hi) || AmRand(e.stelle, lo, hi)) {
    return std::nullopt;
  }
  return e.stelle;
}

// Is this outcome worth a second try with tanh-sinh? Not for a failure
// inside [a, b]: a pole or a gap there stays whatever the method.
bool RandKoennteHelfen(const Ergebnis& e, double lo, double hi) {
  if (Trennstelle(e, lo, hi)) {
    return false;
  }
  if (e.ursache == Ursache::Status || e.ursache == Ursache::Grenzwert) {
    return AmRand(e.stelle, lo, hi);
  }
  return e.ursache == Ursache::KeineKonvergenz || e.ursache == Ursache::Aufwand;
}

// One piece: Gauss–Kronrod, and where an end spoils it, tanh-sinh. A piece
// with an end where f failed starts with tanh-sinh, made for such ends;
// Gauss–Kronrod then only seeks a point inside to split at.
Ergebnis Stueckwert(std::string_view formel, double lo, double hi, bool singulaer, Konto& konto,
                    Naeherung& naeherung) {
  const bool tanhSinh = TanhSinhMoeglich(lo, hi);
  if (singulaer && tanhSinh) {
    const Ergebnis ts = Versuchen(TanhSinh, formel, lo, hi, konto, naeherung);
    if (ts.Bestimmt() || Trennstelle(ts, lo, hi)) {
      return ts;
    }
  }
  const Ergebnis gk = Versuchen(GaussKronrod, formel, lo, hi, konto, naeherung);
  if (gk.Bestimmt() || singulaer || !RandKoennteHelfen(gk, lo, hi) || !tanhSinh) {
    return gk;
  }
  return Versuchen(TanhSinh, formel, lo, hi, konto, naeherung);
}

// Does |f| grow without bound towards p, from one side within [lo, hi]?
// Probed at distances shrinking a hundredfold each time: every valid value
// at least twice the one before (a power of the distance below -0,15), up to
// the cap or over four probes. A jump, a kink, a logarithm or a gap is none.
// On an interval a few subnormals wide the distance shrinks to 0, below every
// bound: the search ends there.
bool Waechst(Abtaster& f, double p, double seite, double lo, double hi) {
  const double breite = hi - lo;
  int schritte = 0;
  double vorher = 0.0;
  bool erster = true;
  for (double abstand = Polabstand * breite; abstand > 0.0 && abstand >= KleinsterPolabstand * breite;
       abstand *= Polverkleinerung) {
    const double x = p + seite * abstand;
    if (!(lo <= x && x <= hi)) {
      continue;
    }
    if (x == p) {
      break;
    }
    const std::optional<Stuetzwert> s = f(x);
    if (!s) {
      return false;
    }
    if (AmGrenzwert(*s)) {
      return schritte > 0 || (!erster && vorher > 0.0);
    }
    if (!s->Gueltig()) {
      return false;
    }
    const double betrag = std::abs(s->y);
    if (!erster) {
      if (!(betrag >= Polwachstum * vorher) || vorher == 0.0) {
        return false;
      }
      ++schritte;
    }
    vorher = betrag;
    erster = false;
  }
  return schritte >= MinPolschritte;
}

// The place of a pole among the places where the integral failed, if any.
std::optional<double> Polstelle(std::string_view formel, std::initializer_list<double> orte, double lo,
                                double hi) {
  Abtaster f(formel, GuthabenPol);
  for (const double p : orte) {
    if (Waechst(f, p, -1.0, lo, hi) || Waechst(f, p, 1.0, lo, hi)) {
      return p;
    }
  }
  return std::nullopt;
}

// Where a piece failed: the place its quadrature names, and its ends.
Ergebnis Fehlschlag(std::string_view formel, const Ergebnis& e, double stueckLo, double stueckHi, double lo,
                    double hi) {
  const std::optional<double> pol = MitOrt(e) ? Polstelle(formel, {e.stelle, stueckLo, stueckHi}, lo, hi)
                                              : Polstelle(formel, {stueckLo, stueckHi}, lo, hi);
  if (pol) {
    return Ergebnis::Unbestimmt(Ursache::Pol, *pol, e.status);
  }
  return e;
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
  // The probes for a pole have a bound of their own within the whole.
  Konto konto(GuthabenGesamt - GuthabenPol);
  struct Stueck {
    double lo;
    double hi;
    bool singulaer;  // an end is a point where f failed
  };
  std::vector<Stueck> offen{{lo, hi, false}};
  std::size_t stuecke = 1;
  Naeherung summe;
  while (!offen.empty()) {
    const Stueck stueck = offen.back();
    offen.pop_back();
    Naeherung naeherung;
    const Ergebnis e = Stueckwert(formel, stueck.lo, stueck.hi, stueck.singulaer, konto, naeherung);
    if (e.Bestimmt()) {
      summe.wert += naeherung.wert;
      summe.fehler += naeherung.fehler;
      summe.betrag += naeherung.betrag;
      continue;
    }
    const std::optional<double> trennstelle = Trennstelle(e, stueck.lo, stueck.hi);
    if (!trennstelle || stuecke >= MaxStuecke) {
      return Fehlschlag(formel, e, stueck.lo, stueck.hi, lo, hi);
    }
    offen.push_back({stueck.lo, *trennstelle, true});
    offen.push_back({*trennstelle, stueck.hi, true});
    ++stuecke;
  }
  if (!summe.Endlich()) {
    return Ergebnis::Unbestimmt(Ursache::Ueberlauf);
  }
  return Endwert(summe, vorzeichen);
}

}  // namespace lumora::numerik
