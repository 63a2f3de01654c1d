// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/konvergenz.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "numerik/regeln.h"
#include "numerik/stuetzwert.h"

namespace lumora::numerik {

namespace {

// Work bound of the whole table, in the interpreter's steps: 44 times the
// function view's bound for its 101 nodes, as the table has 44 times the
// nodes. It runs beside the window, so a costly f costs time, not typing.
constexpr std::int64_t Tabellenguthaben = 44'000'000;

// The three rules for n subintervals, from nodes taken through the table's
// one work bound.
JeRegel<Ergebnis> Regelwerte(Abtaster& f, double a, double b, int n) {
  Regelsummen summen;
  std::optional<Stuetzwert> links = f(a);
  int fertig = 0;
  for (int k = 1; k <= n && links; ++k) {
    const std::optional<Stuetzwert> mitte = f(Teilpunkt(a, b, 2 * k - 1, 2 * n));
    const std::optional<Stuetzwert> rechts = f(Teilpunkt(a, b, k, n));
    if (!mitte || !rechts) break;
    summen.Teilintervall(*links, *mitte, *rechts);
    links = rechts;
    fertig = k;
  }
  const bool vollstaendig = fertig == n;
  return {summen.Fassregel(vollstaendig), summen.Trapezregel(vollstaendig),
          summen.Mittelpunktregel(vollstaendig)};
}

std::optional<double> Differenz(const Ergebnis& p, const Ergebnis& q) {
  if (!p.Bestimmt() || !q.Bestimmt()) return std::nullopt;
  const double d = *p.wert - *q.wert;
  return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> Verhaeltnis(const std::optional<double>& vorher, const std::optional<double>& jetzt) {
  if (!vorher || !jetzt || *vorher == 0.0 || *jetzt == 0.0) return std::nullopt;
  const double v = *vorher / *jetzt;
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

Konvergenzzeile Zeile(Abtaster& f, double a, double b, int n, const Ergebnis& integral) {
  Konvergenzzeile z;
  z.n = n;
  z.eingefuegt = !std::has_single_bit(static_cast<unsigned>(n));
  z.regel = Regelwerte(f, a, b, n);
  for (std::size_t r = 0; r < Regelzahl; ++r) z.fehler[r] = Differenz(z.regel[r], integral);
  return z;
}

}  // namespace

const Konvergenzzeile* Konvergenztabelle::Aktuelle() const {
  const auto it =
      std::find_if(zeilen.begin(), zeilen.end(), [this](const Konvergenzzeile& z) { return z.n == aktuell; });
  return it == zeilen.end() ? nullptr : &*it;
}

bool UeberDemBoden(double fehler, double integral) {
  return fehler != 0.0 && std::isfinite(fehler) && std::fabs(fehler) >= Rundungsboden * std::fabs(integral);
}

std::optional<double> Ordnung(std::span<const Fehlerpunkt> punkte) {
  if (punkte.size() < 2) return std::nullopt;
  // Centred sums, so the slope keeps its digits whatever the scale of e.
  double mx = 0, my = 0;
  for (const Fehlerpunkt& p : punkte) {
    mx += std::log(p.n);
    my += std::log(p.betrag);
  }
  mx /= static_cast<double>(punkte.size());
  my /= static_cast<double>(punkte.size());
  double sxx = 0, sxy = 0;
  for (const Fehlerpunkt& p : punkte) {
    const double dx = std::log(p.n) - mx;
    sxx += dx * dx;
    sxy += dx * (std::log(p.betrag) - my);
  }
  if (!(sxx > 0)) return std::nullopt;
  const double p = -sxy / sxx;
  return std::isfinite(p) ? std::optional<double>(p) : std::nullopt;
}

std::vector<Fehlerpunkt> Fitpunkte(const Konvergenztabelle& tabelle, Regel r) {
  std::vector<Fehlerpunkt> punkte;
  if (!tabelle.integral.Bestimmt()) return punkte;
  for (const Konvergenzzeile& z : tabelle.zeilen) {
    if (z.eingefuegt) continue;
    const std::optional<double>& e = Von(z.fehler, r);
    if (!e || !UeberDemBoden(*e, *tabelle.integral.wert)) break;
    punkte.push_back({static_cast<double>(z.n), std::fabs(*e)});
  }
  // The straight part: the coarse rows are not yet in the asymptotic regime
  // (1/(1+X²) on [-2; 3] gives 4,5 with them), so the finer half is fitted.
  const std::size_t weg =
      std::min(punkte.size() / 2, punkte.size() - std::min<std::size_t>(punkte.size(), 2));
  punkte.erase(punkte.begin(), punkte.begin() + static_cast<std::ptrdiff_t>(weg));
  return punkte;
}

Konvergenztabelle Konvergenz(std::string_view formel, double a, double b, int n, const Ergebnis& integral) {
  Konvergenztabelle t;
  t.integral = integral;
  t.aktuell = std::clamp(n, MinTeilintervalle, MaxTeilintervalle);
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a)) {
    const Ergebnis eingabe = Ergebnis::Unbestimmt(Ursache::Eingabe);
    for (int m = 1; m <= GroessteTabellenzahl; m *= 2) {
      Konvergenzzeile z;
      z.n = m;
      z.regel.fill(eingabe);
      t.zeilen.push_back(z);
    }
    return t;
  }
  Abtaster f(formel, Tabellenguthaben);
  for (int m = 1; m <= GroessteTabellenzahl; m *= 2) t.zeilen.push_back(Zeile(f, a, b, m, integral));
  for (std::size_t i = 1; i < t.zeilen.size(); ++i) {
    for (std::size_t r = 0; r < Regelzahl; ++r)
      t.zeilen[i].verhaeltnis[r] = Verhaeltnis(t.zeilen[i - 1].fehler[r], t.zeilen[i].fehler[r]);
  }
  for (Regel r : Regelfolge) {
    const std::vector<Fehlerpunkt> punkte = Fitpunkte(t, r);
    t.ordnung[static_cast<std::size_t>(r)] = Ordnung(punkte);
  }

  // The current n and its double: rows of the table when they are powers of
  // two, else computed here (only N is shown).
  const auto regelwert = [&](int m) -> Ergebnis {
    for (const Konvergenzzeile& z : t.zeilen) {
      if (z.n == m) return Von(z.regel, Regel::Fassregel);
    }
    return Von(Regelwerte(f, a, b, m), Regel::Fassregel);
  };
  if (t.Aktuelle() == nullptr) {
    Konvergenzzeile z = Zeile(f, a, b, t.aktuell, integral);
    const auto stelle = std::find_if(t.zeilen.begin(), t.zeilen.end(),
                                     [&](const Konvergenzzeile& y) { return y.n > t.aktuell; });
    t.zeilen.insert(stelle, z);
  }
  const Ergebnis sn = Von(t.Aktuelle()->regel, Regel::Fassregel);
  const Ergebnis s2n = regelwert(2 * t.aktuell);
  if (!sn.Bestimmt()) {
    t.richardson = sn;
  } else if (!s2n.Bestimmt()) {
    t.richardson = s2n;
  } else {
    // 16/15·(S_N - S_2N) in extended precision: the difference is exact.
    const auto schaetzung = static_cast<double>(
        16.0L * (static_cast<long double>(*sn.wert) - static_cast<long double>(*s2n.wert)) / 15.0L);
    t.richardson =
        std::isfinite(schaetzung) ? Ergebnis::Wert(schaetzung) : Ergebnis::Unbestimmt(Ursache::Ueberlauf);
  }
  return t;
}

}  // namespace lumora::numerik
