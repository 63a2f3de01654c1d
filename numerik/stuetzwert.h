// SPDX-License-Identifier: GPL-3.0-or-later
// Values of a typed function f through the formula interpreter. The text is
// in the formula language (Windows-1252, decimal comma), as the strict check
// of a typed formula gives it. Every evaluation of this layer runs in the
// strict mode, in a context of the calling thread's own, so the numbers are
// true or undetermined and the numerics may run on any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "formula/formula.h"

namespace lumora::numerik {

// This thread's strict evaluation context (a formula may set P in it).
formula::Auswertungskontext& Rechenkontext();

// f at x with the status the interpreter reported there. Only a node with
// status 0 counts: the interpreter gives 0 or its cap as the value of a fault.
struct Stuetzwert {
  double x = 0.0;
  double y = 0.0;
  std::uint8_t status = 0;

  bool Gueltig() const { return status == 0; }
};

Stuetzwert Auswerten(std::string_view formel, double x);

// The value lies beyond the double range (the strict interpreter's
// overflow): f grows past anything a number can say there.
bool AmGrenzwert(const Stuetzwert& s);

// Thrown by an evaluation under a Rechenschranke that is used up or called
// off: whatever the computation made so far is to be dropped.
struct Abgebrochen {};

// While it lives, every Abtaster evaluation of this thread is charged also
// against `guthaben`, and an evaluation that would start with nothing left,
// or that meets the remaining part of it, throws Abgebrochen instead of
// giving a value; so does one that starts once `abbruch` is set. Up to that
// point the values are exactly those without the bound, so a computation that
// ends within it may be used as it is. The window's thread tries a picture
// within such a bound and leaves a costlier one to a worker, which calls its
// job off through `abbruch`. Bounds nest; the innermost applies.
class Rechenschranke {
 public:
  explicit Rechenschranke(std::int64_t guthaben, const std::atomic<bool>* abbruch = nullptr);
  ~Rechenschranke();
  Rechenschranke(const Rechenschranke&) = delete;
  Rechenschranke& operator=(const Rechenschranke&) = delete;

  std::int64_t Rest() const { return rest_; }

  // The bound of this thread, if one is set.
  static Rechenschranke* Aktuell();
  // Before an evaluation: throws when nothing is left or the job was called
  // off; else lowers the context's bound of one evaluation to what is left.
  void Vorher(formula::Auswertungskontext& k) const;
  // After it: books `kosten`; throws when the evaluation met the lowered bound.
  void Nachher(formula::Auswertungskontext& k, std::int64_t kosten);

 private:
  std::int64_t rest_;
  const std::atomic<bool>* abbruch_;
  Rechenschranke* vorige_;
};

// Evaluates one formula many times within a work bound; the formula is read
// once, when the Abtaster is made. Each evaluation is charged a fixed part,
// the length of the text and the steps the interpreter booked for costly
// functions, powers and binomials. The unit is one such step, a few nanoseconds, so a
// long or costly formula gets fewer evaluations for the same time.
class Abtaster {
 public:
  Abtaster(std::string_view formel, std::int64_t guthaben);

  // f at x, or nothing once the bound is used up (then nothing is evaluated).
  std::optional<Stuetzwert> operator()(double x);

  // Is f certainly continuous on [a; b], with a value at every x there?
  // Shown from the formula without evaluating it; false where it cannot be.
  bool StetigAuf(double a, double b) const;

  long Auswertungen() const { return auswertungen_; }
  bool Erschoepft() const { return rest_ <= 0; }
  // What is left of the bound; below 0 when the last evaluation overdrew it.
  std::int64_t Rest() const { return rest_; }

 private:
  formula::VorbereiteteFormel formel_;
  std::int64_t rest_;
  long auswertungen_ = 0;
};

}  // namespace lumora::numerik
