// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bildausgabe.h"

#include "app/tfinter.h"
#include "datei/schreibziel.h"
#include "plot/bildexport.h"

namespace lumora::app {

namespace {

// The whole picture of the plot panel with the states of the two switches,
// as the command line writes it: the value table below the plot, while it
// shows, covers part of the picture but is no part of it.
plot::Flaeche GanzesBild(const TFInter& f) {
  const QSize flaeche = f.Masse().flaeche;
  return plot::Bildflaeche(f.CB1->isChecked(), f.CB2->isChecked(), flaeche.width(), flaeche.height());
}

}  // namespace

std::optional<QString> BildSchreiben(const model::Modell& modell, const plot::Flaeche& flaeche,
                                     const QString& pfad, double skalierung, const QString& konstruktion) {
  std::optional<QString> ziel = datei::Schreibzielfehler(pfad);
  if (!ziel) ziel = datei::Quellzielfehler(pfad, konstruktion);
  if (ziel) return plot::Exportmeldung(pfad, *ziel);
  return plot::Exportieren(pfad, modell, flaeche, skalierung);
}

std::optional<QString> BildSchreiben(const TFInter& f, const QString& pfad, double skalierung,
                                     const QString& konstruktion) {
  return BildSchreiben(f.Modell(), GanzesBild(f), pfad, skalierung, konstruktion);
}

QImage Zwischenablagebild(const TFInter& f) { return plot::Rasterbild(f.Modell(), GanzesBild(f)); }

std::optional<QString> Druckseite(const TFInter& f, QPrinter& drucker) {
  return plot::Drucken(drucker, f.Modell(), GanzesBild(f));
}

}  // namespace lumora::app
