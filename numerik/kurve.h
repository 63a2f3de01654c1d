// SPDX-License-Identifier: GPL-3.0-or-later
// The graph of a typed function f as polyline pieces for the plot: sampled on
// a grid and broken wherever a line would lie: at nodes whose status is not 0
// (outside the domain, at the interpreter's cap), across poles and across
// jumps. Smooth curves stay in one piece however steep they are.
//
// A segment between two neighbouring samples is examined only when it would
// be drawn as a long line through the visible band: its height exceeds two
// pixels and it crosses the band. It is then bisected, each time keeping the
// half that still crosses the band with the larger rise. For a continuous f
// the rise shrinks with the width and soon falls below two pixels; at a jump
// it stays, at a pole it grows, and after 40 halvings (a trillionth of the
// step) the segment is broken. A node inside that fails is a gap. None of
// this is needed where the formula alone shows f continuous with a value
// everywhere on the grid (SIN(X), X^2+1, EHOCH(X) on a bounded range): then
// every segment is drawn, and a view far out costs a sample per column.
//
// Where the domain ends between two samples (WURZEL(X) at 0, LN(X) at 0), the
// end is sought by bisection and becomes the piece's first or last point, so
// the curve reaches the border of its domain instead of stopping one step
// short.
//
// Points keep the values f has: near a pole they can be as large as the
// interpreter's cap (or larger when negative). The plot clips them.
#pragma once

#include <string_view>
#include <vector>

namespace lumora::numerik {

struct Punkt {
  double x = 0.0;
  double y = 0.0;
};

using Kurvenstueck = std::vector<Punkt>;

// Samples at x0 and then every (x1 - x0)/schritte up to x1; schritte is held to
// 1 ... MaxKurvenschritte (a sample per pixel of a 4K screen and more).
struct Abtastgitter {
  double x0 = 0.0;
  double x1 = 0.0;
  int schritte = 1;
};

// The y range the plot shows and the height of one of its pixels in y units.
struct Sichtband {
  double yUnten = 0.0;
  double yOben = 0.0;
  double pixel = 0.0;
};

struct Kurve {
  std::vector<Kurvenstueck> stuecke;  // a piece may be a single point
  // False when the work bound (a few milliseconds, however long or costly
  // the formula) ended the sampling early; the pieces then stop there.
  bool vollstaendig = true;
};

inline constexpr int MaxKurvenschritte = 20000;

Kurve Kurvenstuecke(std::string_view formel, const Abtastgitter& gitter, const Sichtband& band);

}  // namespace lumora::numerik
