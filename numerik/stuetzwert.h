// SPDX-License-Identifier: GPL-3.0-or-later
// Values of a typed function f through the formula interpreter. The text is
// Windows-1252 with a decimal comma, exactly as the interpreter reads it.
// Every evaluation writes the interpreter's status FormelFehler (and a formula
// may set the parameter P); this layer reads the status right after each call
// and restores nothing it does not own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumora::numerik {

// f at x with the status the interpreter reported there. Only a node with
// status 0 counts: the interpreter gives 0 or its cap as the value of a fault.
struct Stuetzwert {
  double x = 0.0;
  double y = 0.0;
  std::uint8_t status = 0;

  bool Gueltig() const { return status == 0; }
};

Stuetzwert Auswerten(std::string_view formel, double x);

// The value lies at or beyond the interpreter's cap, where it stands for a
// fault rather than for f (whatever the status says).
bool AmGrenzwert(const Stuetzwert& s);

// A syntax fault reads the same at every x: status 1 at each of a few sample
// points (an empty text included). A formula that fails only somewhere, such
// as LN(X) left of 0, is no syntax fault.
bool Syntaxfehler(std::string_view formel);

// Evaluates one formula many times within a work bound. Each evaluation is
// charged what it cost: a fixed part, the length of the text (it is read
// anew every time) and the steps the interpreter booked for costly functions,
// powers and binomials. The unit is one such step, a few nanoseconds, so a
// long or costly formula gets fewer evaluations for the same time.
class Abtaster {
 public:
  Abtaster(std::string_view formel, std::int64_t guthaben);

  // f at x, or nothing once the bound is used up (then nothing is evaluated).
  std::optional<Stuetzwert> operator()(double x);

  long Auswertungen() const { return auswertungen_; }
  bool Erschoepft() const { return rest_ <= 0; }
  // What is left of the bound; below 0 when the last evaluation overdrew it.
  std::int64_t Rest() const { return rest_; }

 private:
  std::string_view formel_;
  std::int64_t rest_;
  long auswertungen_ = 0;
};

}  // namespace lumora::numerik
