// SPDX-License-Identifier: GPL-3.0-or-later
// "Einpassen" of the function view as a computation on the model: the view
// that shows [a; b] and the values of f there, for the window's command and
// the command line's picture alike.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "model/ausschnitt.h"
#include "model/model.h"
#include "numerik/funktionsrechnung.h"

namespace lumora::plot {

// The view that fits [a; b] and the defined values of f (in the interpreter's
// language) there, sampled at `spalten` + 1 points of [a; b] and at the
// nodes; none when f has no defined value there.
std::optional<model::Ausschnitt> EingepassteSicht(const std::string& formel, double a, double b,
                                                  std::span<const double> knoten, int spalten);

// The same for the function view of the model, whose rules' nodes are
// sampled too, on a plot `spalten` pixels wide: a valid view, or none when
// f is faulty or has no value to fit. `rechnung` is the view's computation
// kept between calls; it is brought up to the model's f, a, b and n.
std::optional<model::Ausschnitt> EingepassteSicht(const model::Modell& modell, int spalten,
                                                  numerik::Funktionsrechnung& rechnung);

}  // namespace lumora::plot
