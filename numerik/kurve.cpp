// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/kurve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

#include "numerik/stuetzwert.h"

namespace lumora::numerik {

namespace {

// Work bound in the interpreter's steps (see Abtaster): some 2 to 20 ms at
// worst, depending on what the formula's steps are.
constexpr std::int64_t Guthaben = 2'000'000;
// Halvings of a suspicious segment before it counts as a jump: 2^-40 of the
// step, far below any pixel and far above the rounding of x.
constexpr int MaxHalbierungen = 40;
// Halvings towards the border of the domain: 2^-24 of the step.
constexpr int MaxRandhalbierungen = 24;
// A line this many pixels high or less shows no false vertical.
constexpr double ErlaubteHoehe = 2.0;

enum class Verbindung { Ja, Sprung, Luecke };

struct Pruefung {
  Verbindung art = Verbindung::Ja;
  Stuetzwert luecke;  // the failing node inside, for Luecke
};

class Zeichner {
 public:
  Zeichner(std::string_view formel, const Abtastgitter& gitter, const Sichtband& band)
      : abtaster_(formel, Guthaben),
        stetig_(abtaster_.StetigAuf(gitter.x0, gitter.x1)),
        unten_(std::min(band.yUnten, band.yOben)),
        oben_(std::max(band.yUnten, band.yOben)),
        hoehe_(std::isfinite(band.pixel) && band.pixel > 0.0 ? ErlaubteHoehe * band.pixel : 0.0) {}

  // f at x; nothing once the work bound is used up, which marks the curve as
  // incomplete.
  std::optional<Stuetzwert> Wert(double x) {
    std::optional<Stuetzwert> s = abtaster_(x);
    unvollstaendig_ = unvollstaendig_ || !s;
    return s;
  }

  bool Sichtbar(const Stuetzwert& p, const Stuetzwert& q) const {
    return std::min(p.y, q.y) <= oben_ && std::max(p.y, q.y) >= unten_;
  }

  bool Kurz(const Stuetzwert& p, const Stuetzwert& q) const { return std::abs(q.y - p.y) <= hoehe_; }

  // May the line from p to q (both valid) be drawn?
  Pruefung Verbindbar(Stuetzwert p, Stuetzwert q) {
    if (stetig_ || Kurz(p, q) || !Sichtbar(p, q)) {
      return {};
    }
    for (int i = 0; i < MaxHalbierungen; ++i) {
      const double xm = std::midpoint(p.x, q.x);
      if (!(std::min(p.x, q.x) < xm && xm < std::max(p.x, q.x))) {
        return {Verbindung::Sprung, {}};
      }
      const std::optional<Stuetzwert> m = Wert(xm);
      if (!m) {
        // Out of work: rather a gap too many than a false vertical.
        return {Verbindung::Sprung, {}};
      }
      if (!m->Gueltig()) {
        return {Verbindung::Luecke, *m};
      }
      if (LinksWeiter(p, *m, q)) {
        q = *m;
      } else {
        p = *m;
      }
      if (Kurz(p, q)) {
        return {};
      }
    }
    return {Verbindung::Sprung, {}};
  }

  // The valid point nearest to the border of the domain between a valid node
  // g and a failing node u (g itself if nothing closer is found).
  Stuetzwert Randpunkt(Stuetzwert g, Stuetzwert u) {
    for (int i = 0; i < MaxRandhalbierungen; ++i) {
      const double xm = std::midpoint(g.x, u.x);
      if (xm == g.x || xm == u.x) {
        break;
      }
      const std::optional<Stuetzwert> m = Wert(xm);
      if (!m) {
        break;
      }
      (m->Gueltig() ? g : u) = *m;
    }
    return g;
  }

  bool Vollstaendig() const { return !unvollstaendig_; }

 private:
  // Go on with the left half (p, m) rather than the right one (m, q)? The
  // half that crosses the band, and of two that do, the one with the larger
  // rise.
  bool LinksWeiter(const Stuetzwert& p, const Stuetzwert& m, const Stuetzwert& q) const {
    const bool linksSichtbar = Sichtbar(p, m);
    if (linksSichtbar != Sichtbar(m, q)) {
      return linksSichtbar;
    }
    return std::abs(m.y - p.y) >= std::abs(q.y - m.y);
  }

  Abtaster abtaster_;
  // f is continuous with a value everywhere on the grid: nothing to seek
  // between two samples.
  bool stetig_;
  double unten_;
  double oben_;
  double hoehe_;
  bool unvollstaendig_ = false;
};

// Collects the pieces as the samples come from left to right.
class Stueckliste {
 public:
  void Anfuegen(const Stuetzwert& s) {
    if (!offen_) {
      kurve_.stuecke.emplace_back();
      offen_ = true;
    }
    kurve_.stuecke.back().push_back({s.x, s.y});
  }
  void Beenden() { offen_ = false; }
  bool Offen() const { return offen_; }
  Kurve Ergebnis(bool vollstaendig) {
    kurve_.vollstaendig = vollstaendig;
    return std::move(kurve_);
  }

 private:
  Kurve kurve_;
  bool offen_ = false;
};

// Puts the border point between a valid node and a failing one in, unless it
// is the valid node itself.
void Randpunkt(Zeichner& zeichner, Stueckliste& liste, const Stuetzwert& gueltig,
               const Stuetzwert& fehlerhaft) {
  const Stuetzwert rand = zeichner.Randpunkt(gueltig, fehlerhaft);
  if (rand.x != gueltig.x) {
    liste.Anfuegen(rand);
  }
}

}  // namespace

Kurve Kurvenstuecke(std::string_view formel, const Abtastgitter& gitter, const Sichtband& band) {
  if (!std::isfinite(gitter.x0) || !std::isfinite(gitter.x1)) {
    return {};
  }
  const int schritte = std::clamp(gitter.schritte, 1, MaxKurvenschritte);
  Zeichner zeichner(formel, gitter, band);
  Stueckliste liste;
  std::optional<Stuetzwert> vorher;
  for (int i = 0; i <= schritte; ++i) {
    const double x =
        i == schritte ? gitter.x1 : std::lerp(gitter.x0, gitter.x1, static_cast<double>(i) / schritte);
    const std::optional<Stuetzwert> s = zeichner.Wert(x);
    if (!s) {
      break;
    }
    if (!s->Gueltig()) {
      if (vorher && vorher->Gueltig()) {
        Randpunkt(zeichner, liste, *vorher, *s);
      }
      liste.Beenden();
    } else if (!vorher || !vorher->Gueltig()) {
      if (vorher) {
        Randpunkt(zeichner, liste, *s, *vorher);
      }
      liste.Anfuegen(*s);
    } else {
      const Pruefung pruefung = zeichner.Verbindbar(*vorher, *s);
      if (pruefung.art == Verbindung::Luecke) {
        Randpunkt(zeichner, liste, *vorher, pruefung.luecke);
        liste.Beenden();
        Randpunkt(zeichner, liste, *s, pruefung.luecke);
      } else if (pruefung.art == Verbindung::Sprung) {
        liste.Beenden();
      }
      liste.Anfuegen(*s);
    }
    vorher = s;
  }
  return liste.Ergebnis(zeichner.Vollstaendig());
}

}  // namespace lumora::numerik
