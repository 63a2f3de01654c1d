// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/einpassen.h"

#include <algorithm>
#include <vector>

#include "model/funktionsansicht.h"
#include "numerik/wertebereich.h"

namespace lumora::plot {

namespace m = lumora::model;

std::optional<m::Ausschnitt> EingepassteSicht(const std::string& formel, double a, double b,
                                              std::span<const double> knoten, int spalten) {
  // Works for a and b in either order; a spalten below 1 still samples one column.
  const numerik::Abtastgitter gitter{std::min(a, b), std::max(a, b), std::max(1, spalten)};
  const std::optional<numerik::Wertespanne> werte = numerik::Wertebereich(formel, gitter, knoten);
  if (!werte) return std::nullopt;
  return m::Eingepasst(a, b, werte->klein, werte->gross);
}

std::optional<m::Ausschnitt> EingepassteSicht(const m::Modell& modell, int spalten,
                                              numerik::Funktionsrechnung& rechnung) {
  // Clamped as Funktionsbild clamps them, so the fit covers the interval the picture draws.
  const double a = m::BegrenzteStelle(modell.StelleA);
  const double b = m::BegrenzteStelle(modell.StelleB);
  rechnung.Rechnen(modell.Funktionstext, a, b, modell.Teilintervalle);
  if (rechnung.Fehlerhaft()) return std::nullopt;
  std::vector<double> knoten;
  for (const numerik::Teilintervall& teil : rechnung.Regeln().teile)
    knoten.insert(knoten.end(), {teil.links.x, teil.mitte.x, teil.rechts.x});
  // The interpreter's version of the formula, not the typed text, is what gets sampled.
  const std::optional<m::Ausschnitt> sicht = EingepassteSicht(rechnung.Sprache(), a, b, knoten, spalten);
  // Eingepasst may yield a view the model would not accept; that counts as nothing to fit.
  if (!sicht || !m::GueltigerAusschnitt(*sicht)) return std::nullopt;
  return sicht;
}

}  // namespace lumora::plot
