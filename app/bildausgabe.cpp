// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bildausgabe.h"

#include "app/tfinter.h"
#include "datei/schreibziel.h"
#include "plot/bildexport.h"

namespace lumora::app {

namespace {

// What the window shows: the paint box's part of the plot (less than the
// panel while the table is shown) with the states of the two switches.
plot::Flaeche Sichtbar(const TFInter& f) {
  return plot::Bildflaeche(f.CB1->isChecked(), f.CB2->isChecked(), f.PaintBox1->width(),
                           f.PaintBox1->height());
}

}  // namespace

std::optional<QString> BildSchreiben(const TFInter& f, const QString& pfad, double skalierung,
                                     const QString& konstruktion) {
  std::optional<QString> ziel = datei::Schreibzielfehler(pfad);
  if (!ziel) ziel = datei::Quellzielfehler(pfad, konstruktion);
  if (ziel) return plot::Exportmeldung(pfad, *ziel);
  return plot::Exportieren(pfad, Sichtbar(f), skalierung);
}

QImage Zwischenablagebild(const TFInter& f) { return plot::Rasterbild(Sichtbar(f)); }

std::optional<QString> Druckseite(const TFInter& f, QPrinter& drucker) {
  return plot::Drucken(drucker, Sichtbar(f));
}

}  // namespace lumora::app
