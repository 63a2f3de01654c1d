// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/funktionsrechnung.h"

#include <bit>
#include <cstdint>

#include "numerik/integral.h"
#include "numerik/stuetzwert.h"

namespace lumora::numerik {

namespace {

// Equal to the last bit: a NaN equals itself, so an invalid input is not
// computed again and again.
bool Gleich(double p, double q) { return std::bit_cast<std::uint64_t>(p) == std::bit_cast<std::uint64_t>(q); }

}  // namespace

// The kept values and their remaining bounds hold only for one formula and bound, so a change to
// either drops them; the same pair keeps them.
void Bildwerte::Beginnen(std::string_view formel, std::int64_t guthaben) {
  if (formel != formel_ || guthaben != guthaben_) {
    formel_ = formel;
    guthaben_ = guthaben;
    liste_.clear();
  }
  // Every picture replays from the first kept entry; an evaluator is made only once an asked point
  // differs.
  stelle_ = 0;
  abtaster_.reset();
}

std::optional<Stuetzwert> Bildwerte::operator()(double x) {
  if (!abtaster_) {
    // Replays while the asked x matches the kept entry at this position bit for bit.
    if (stelle_ < liste_.size() && Gleich(liste_[stelle_].x, x)) return liste_[stelle_++].wert;
    // The picture asks for another point: on from the bound left there.
    liste_.resize(stelle_);
    // The new evaluator gets the bound left after the last kept entry (the whole bound at position
    // 0), so it spends what a fresh run would.
    abtaster_.emplace(formel_, stelle_ == 0 ? guthaben_ : liste_.back().rest);
  }
  const std::optional<Stuetzwert> wert = (*abtaster_)(x);
  if (wert) ++auswertungen_;
  // Entries without a value are kept too, with the bound left, so a later picture replays them
  // alike.
  liste_.push_back({x, wert, abtaster_->Rest()});
  ++stelle_;
  return wert;
}

void Funktionsrechnung::Rechnen(std::string_view eingabe, double a, double b, int n) {
  const bool neueFormel = !gerechnet_ || eingabe != eingabe_;
  if (neueFormel) {
    eingabe_ = eingabe;
    pruefung_ = formula::FormelPruefen(eingabe_);
  }
  // A new formula always recomputes the integral; otherwise only bit-different a or b do.
  const bool integralAlt = !neueFormel && Gleich(a, a_) && Gleich(b, b_);
  if (integralAlt && n == n_) {
    return;
  }
  if (!integralAlt) {
    formel_ = pruefung_.sprache;
    a_ = a;
    b_ = b;
    integral_ = Integral(formel_, a_, b_);
    ++integralberechnungen_;
  }
  n_ = n;
  // The rules depend on a, b and n, so anything that got past the early return redoes them.
  regeln_ = Zerlegen(formel_, a_, b_, n_);
  ++regelberechnungen_;
  gerechnet_ = true;
}

const Kurve& Funktionsrechnung::Kurvenverlauf(const Abtastgitter& gitter, const Sichtband& band) {
  // The formula compared is the one last accepted by Rechnen, so a new formula also redraws the
  // curve.
  const bool alt = kurveGerechnet_ && kurvenformel_ == formel_ && Gleich(gitter.x0, gitter_.x0) &&
                   Gleich(gitter.x1, gitter_.x1) && gitter.schritte == gitter_.schritte &&
                   Gleich(band.yUnten, band_.yUnten) && Gleich(band.yOben, band_.yOben) &&
                   Gleich(band.pixel, band_.pixel);
  if (!alt) {
    kurvenformel_ = formel_;
    gitter_ = gitter;
    band_ = band;
    kurve_ = Kurvenstuecke(kurvenformel_, gitter_, band_);
    kurveGerechnet_ = true;
    ++kurvenberechnungen_;
  }
  return kurve_;
}

}  // namespace lumora::numerik
