// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/stuetzwert.h"

#include <algorithm>
#include <cmath>

#include "formula/formula.h"
#include "formula/stetigkeit.h"

namespace lumora::numerik {

namespace {

// Cost of one evaluation besides the booked steps, measured against them:
// a call of a short formula costs about as much as 20 steps, and reading one
// character about 3.
constexpr std::int64_t GrundkostenJeAuswertung = 20;
constexpr std::int64_t KostenJeZeichen = 3;

// The innermost live Rechenschranke of this thread; each one links to the bound it replaced, so
// bounds must end in reverse order of creation, as nested scopes give.
thread_local Rechenschranke* aktuelleSchranke = nullptr;

}  // namespace

Rechenschranke::Rechenschranke(std::int64_t guthaben, const std::atomic<bool>* abbruch)
    : rest_(guthaben), abbruch_(abbruch), vorige_(aktuelleSchranke) {
  aktuelleSchranke = this;
}

// Restoring the interpreter's default bound here means no lowered bound outlives this
// Rechenschranke, even if Nachher never ran after a Vorher.
Rechenschranke::~Rechenschranke() {
  aktuelleSchranke = vorige_;
  Rechenkontext().arbeitsgrenze = formula::Arbeitsgrenze;
}

Rechenschranke* Rechenschranke::Aktuell() { return aktuelleSchranke; }

void Rechenschranke::Vorher(formula::Auswertungskontext& k) const {
  if (rest_ <= 0 || (abbruch_ != nullptr && abbruch_->load(std::memory_order_relaxed))) throw Abgebrochen{};
  k.arbeitsgrenze = std::min(formula::Arbeitsgrenze, rest_);
}

void Rechenschranke::Nachher(formula::Auswertungskontext& k, std::int64_t kosten) {
  const bool begrenzt = k.arbeitsgrenze < formula::Arbeitsgrenze && k.grenzeErreicht && k.restarbeit == 0;
  // Reset before the throw, so the context leaves this call at the default bound either way.
  k.arbeitsgrenze = formula::Arbeitsgrenze;
  // Met only the lowered bound: without it, the value might have been another.
  if (begrenzt) throw Abgebrochen{};
  // rest_ may drop below 0 here; the next Vorher then throws.
  rest_ -= kosten;
}

formula::Auswertungskontext& Rechenkontext() {
  // Built once per thread on first use, in strict mode.
  thread_local formula::Auswertungskontext kontext = [] {
    formula::Auswertungskontext k;
    k.modus = formula::Modus::Streng;
    return k;
  }();
  return kontext;
}

Stuetzwert Auswerten(std::string_view formel, double x) {
  formula::Auswertungskontext& k = Rechenkontext();
  const double y = formula::Funktionswert(k, formel, x);
  return {x, y, k.FormelFehler};
}

bool AmGrenzwert(const Stuetzwert& s) {
  return s.status == static_cast<std::uint8_t>(formula::Status::Ueberlauf) || !std::isfinite(s.y);
}

Abtaster::Abtaster(std::string_view formel, std::int64_t guthaben)
    : formel_(formel, formula::Modus::Streng), rest_(guthaben) {}

bool Abtaster::StetigAuf(double a, double b) const {
  const formula::Auswertungskontext& k = Rechenkontext();
  if (k.modus != formel_.modus()) return false;
  // An x the context refuses has no value.
  if (k.XPruefen && !(std::min(a, b) >= k.XMin && std::max(a, b) <= k.XMax)) return false;
  return formula::StetigAuf(formel_, a, b);
}

// The own bound is checked first, then the thread's Rechenschranke, which may throw before and
// after the evaluation. An evaluation starts whenever rest_ is above 0, however little remains.
// Example: a 10-character formula with 0 booked steps costs 20 + 3·10 = 50.
std::optional<Stuetzwert> Abtaster::operator()(double x) {
  if (rest_ <= 0) {
    return std::nullopt;
  }
  formula::Auswertungskontext& k = Rechenkontext();
  Rechenschranke* schranke = Rechenschranke::Aktuell();
  if (schranke != nullptr) schranke->Vorher(k);
  const Stuetzwert s{x, formula::Funktionswert(k, formel_, x), k.FormelFehler};
  const std::int64_t kosten = GrundkostenJeAuswertung +
                              KostenJeZeichen * static_cast<std::int64_t>(formel_.Text().size()) +
                              k.Arbeitsaufwand();
  // When Nachher throws, neither the count nor rest_ of this Abtaster is charged.
  if (schranke != nullptr) schranke->Nachher(k, kosten);
  ++auswertungen_;
  rest_ -= kosten;
  return s;
}

}  // namespace lumora::numerik
