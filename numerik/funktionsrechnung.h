// SPDX-License-Identifier: GPL-3.0-or-later
// What the function view computes for f, a, b and n, kept between repaints.
// A drag changes a or b many times a second and a repaint comes with each:
// the rules (at most 101 nodes) are recomputed whenever an input changed, the
// integral (up to a few thousand nodes) only when f, a or b changed, and the
// curve only when f, the grid or the band changed. Nothing is recomputed for
// a repaint with the same inputs.
//
// The counters make the recomputation observable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/schulschreibweise.h"
#include "numerik/ergebnis.h"
#include "numerik/kurve.h"
#include "numerik/regeln.h"
#include "numerik/stuetzwert.h"

namespace lumora::numerik {

// The values of f a picture asks for besides the rules and the curve (its
// points and shading), in the order asked, within one bound per picture. The
// values of the last picture are kept: one that asks for the same points in
// the same order gets them without evaluating, and from the first other point
// on it evaluates as it would have from the start.
class Bildwerte {
 public:
  void Beginnen(std::string_view formel, std::int64_t guthaben);
  std::optional<Stuetzwert> operator()(double x);

  long Auswertungen() const { return auswertungen_; }

 private:
  struct Eintrag {
    double x;
    std::optional<Stuetzwert> wert;
    std::int64_t rest;  // of the bound after it
  };
  std::string formel_;
  std::int64_t guthaben_ = 0;
  std::vector<Eintrag> liste_;
  std::size_t stelle_ = 0;
  std::optional<Abtaster> abtaster_;  // once the picture left the kept ones
  long auswertungen_ = 0;
};

class Funktionsrechnung {
 public:
  // Brings the check, rules and integral up to date for the formula as the
  // learner typed it (UTF-8, school notation) and these inputs.
  void Rechnen(std::string_view eingabe, double a, double b, int n);

  // The typed formula was refused by the strict reading: the view shows
  // "Formel fehlerhaft: " with the reason instead of curve and results.
  bool Fehlerhaft() const { return !pruefung_.Angenommen(); }
  const formula::Formelpruefung& Pruefung() const { return pruefung_; }
  // The accepted formula in the language, which every evaluation reads.
  const std::string& Sprache() const { return formel_; }
  const Zerlegung& Regeln() const { return regeln_; }
  const Ergebnis& Integralwert() const { return integral_; }
  // (R - I)·100/I of the barrel rule, when both are determined and I is not 0.
  std::optional<double> Fehler() const { return FehlerInProzent(regeln_.fassregel, integral_); }

  // The curve of the formula last given to Rechnen on this grid and band.
  const Kurve& Kurvenverlauf(const Abtastgitter& gitter, const Sichtband& band);

  // The picture's own values of the formula last given to Rechnen; a
  // picture begins them once, with its bound.
  Bildwerte& Bildwertebeginn(std::int64_t guthaben) {
    bildwerte_.Beginnen(formel_, guthaben);
    return bildwerte_;
  }
  const Bildwerte& Bildwertliste() const { return bildwerte_; }

  long Regelberechnungen() const { return regelberechnungen_; }
  long Integralberechnungen() const { return integralberechnungen_; }
  long Kurvenberechnungen() const { return kurvenberechnungen_; }

 private:
  // The inputs of the last computation; none before the first.
  bool gerechnet_ = false;
  std::string eingabe_;
  formula::Formelpruefung pruefung_;
  std::string formel_;
  double a_ = 0.0;
  double b_ = 0.0;
  int n_ = 0;
  Zerlegung regeln_;
  Ergebnis integral_ = Ergebnis::Unbestimmt(Ursache::Eingabe);

  bool kurveGerechnet_ = false;
  std::string kurvenformel_;
  Abtastgitter gitter_;
  Sichtband band_;
  Kurve kurve_;
  Bildwerte bildwerte_;

  long regelberechnungen_ = 0;
  long integralberechnungen_ = 0;
  long kurvenberechnungen_ = 0;
};

}  // namespace lumora::numerik
