// What one repaint works with: the sizes the window hands over and the
// per-repaint drawing context that Darstellungx fills for the routines below it.
#pragma once

#include "toolkit/canvas.h"
#include "toolkit/stringgrid.h"

namespace lumora::plot {

// What the window hands to a repaint.
struct Flaeche {
  int Flaechenbreite = 0;   // P12 width
  int Flaechenhoehe = 0;    // P12 height
  int Boxbreite = 0;        // PaintBox1 width
  int Boxhoehe = 0;         // PaintBox1 height (less than P12 while the table shows)
  bool ZahlenGewuenscht = false;     // CB1 checked
  bool ErgebnisseGewuenscht = false; // CB2 checked
  toolkit::StringGrid* Tabelle = nullptr;  // SG1; nullptr where no table exists
};

// Lives for one repaint only.
struct Zeichenkontext {
  toolkit::Canvas& canvas;
  int Flaechenbreite;
  int Flaechenhoehe;
  int Boxbreite;
  int Boxhoehe;
  int L;             // Skaliert(200)
  int Achsenspalte;  // L + Versatz: screen column of the y axis
  int Achsenzeile;   // L + 200: row of the x axis
  bool ZahlenGewuenscht;
  bool ErgebnisseGewuenscht;
  toolkit::StringGrid* Tabelle;
};

}  // namespace lumora::plot
