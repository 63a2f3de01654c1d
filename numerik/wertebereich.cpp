// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/wertebereich.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numerik/stuetzwert.h"

namespace lumora::numerik {

namespace {

// As for the curve: a few milliseconds at worst, however costly f is.
constexpr std::int64_t Guthaben = 2'000'000;

class Spanne {
 public:
  void Nehmen(const std::optional<Stuetzwert>& s) {
    if (!s || !s->Gueltig() || AmGrenzwert(*s) || !std::isfinite(s->y)) return;
    if (!spanne_) spanne_ = Wertespanne{s->y, s->y};
    spanne_->klein = std::min(spanne_->klein, s->y);
    spanne_->gross = std::max(spanne_->gross, s->y);
  }
  const std::optional<Wertespanne>& Ergebnis() const { return spanne_; }

 private:
  std::optional<Wertespanne> spanne_;
};

}  // namespace

std::optional<Wertespanne> Wertebereich(std::string_view formel, const Abtastgitter& gitter,
                                        std::span<const double> weitereStellen) {
  Abtaster f(formel, Guthaben);
  Spanne spanne;
  // The nodes first: they are few, and a fit must show them even when the
  // bound ends the grid early.
  for (const double x : weitereStellen) spanne.Nehmen(f(x));
  const int schritte = std::clamp(gitter.schritte, 1, MaxKurvenschritte);
  for (int i = 0; i <= schritte && !f.Erschoepft(); ++i) {
    const double x = i == schritte ? gitter.x1 : gitter.x0 + (gitter.x1 - gitter.x0) * i / schritte;
    spanne.Nehmen(f(x));
  }
  return spanne.Ergebnis();
}

}  // namespace lumora::numerik
