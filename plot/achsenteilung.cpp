// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/achsenteilung.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "plot/darstellungx.h"

namespace lumora::plot {

// Example: mindestabstand 40 and 30 pixels per unit give roh ≈ 1.33 and the power 1; 1·30 falls
// short of 40, 2·30 = 60 does not, so the step is 2.
double Teilungsschritt(double pixelProEinheit, double mindestabstand) {
  const double massstab = std::fabs(pixelProEinheit);
  if (!std::isfinite(massstab) || massstab <= 0 || !(mindestabstand > 0)) return 0;
  const double roh = mindestabstand / massstab;
  if (!std::isfinite(roh)) return 0;
  const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(roh)));
  for (const double vielfaches : std::array{1.0, 2.0, 5.0, 10.0}) {
    // The product is the step as the user reads it (0.2, not 0.2000000000000001).
    const double schritt = vielfaches * zehnerpotenz;
    // The slack lets a step that meets the distance only up to rounding count.
    if (schritt * massstab >= mindestabstand * (1 - 1e-12)) return schritt;
  }
  return 10 * zehnerpotenz;
}

std::vector<double> Teilmarken(double lo, double hi, double schritt, std::size_t hoechstens) {
  std::vector<double> marken;
  if (!(schritt > 0) || !std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return marken;
  const double erste = std::ceil(lo / schritt);
  const double letzte = std::floor(hi / schritt);
  // Tests the count of marks, letzte - erste + 1, against hoechstens; the negation also turns an
  // infinite or NaN difference into no marks.
  if (!(letzte - erste < static_cast<double>(hoechstens))) return marken;
  for (double k = erste; k <= letzte; ++k) {
    const double wert = k * schritt;
    marken.push_back(wert == 0 ? 0.0 : wert);  // never a -0 mark
  }
  return marken;
}

QString Markentext(double wert, double schritt) {
  // Decimals from the step's power of ten: 0.2 gives 1, 5 and 20 give 0.
  const int dezimalen = schritt > 0 ? std::max(0, static_cast<int>(-std::floor(std::log10(schritt)))) : 0;
  QString text = QString::fromLatin1(Rechenwerttext(wert, dezimalen));
  if (Dezimalpunkt()) text.replace(u',', u'.');
  return text;
}

}  // namespace lumora::plot
