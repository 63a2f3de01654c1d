// SPDX-License-Identifier: GPL-3.0-or-later
// A full repaint of the plot against a floor, side by side. The repaint is
// what Darstellung does at the start positions: Darstellungx computes the
// picture (axes with numbers, construction, parabola, shading, markers, the
// formula and result lines, the value table's 45 cells), Zeichnen draws it
// into Puffer, the table takes its cells, and Puffer is copied to the screen
// image. Beside it the repaint that needs no new picture (an exposure,
// another scale): the kept picture drawn again and copied. The floor writes every pixel of the same bitmap
// once and copies it: the least any repaint has to do, a lower bound at every size. Prints repaint / floor
// per size in CPU time (the machine may be shared while it runs), goal <= 4 (and >= 1, or the floor is none).
// The size at ratio 2 is the picture of the 826 x 661 panel on a screen scaled by 2 (1652 x 1322 device
// pixels); its copy goes, as on such a screen, from a bitmap of ratio 2 to a screen image of ratio 2, for the
// floor as well.
//
// Beside it, a drag step in the function view at 826 x 661: a moves by one
// pixel (and back at the next step), so the rules and the integral are
// computed anew, then Darstellungx and the copy, as the window does on a
// mouse move. Measured for an ordinary and a costly f against the parabola
// view's repaint, goal <= 3 at one subinterval and <= 1,5 at 50. (The costly
// f is GAMMA(X+5)*BESSJ0(X): BESSJ0 is the language's keyword for J0;
// BESSELJ0 would be a syntax fault, drawn without curve or numbers.) 1/X has its pole inside [a, b]: the
// integral splits at the failing points and probes for the pole on every step.
//
// And the convergence table as its window computes it after a key press (the
// strict check, the integral, the rules for n = 1 … 1024 and the current n)
// against one repaint of the function view after a key press (a new f: the
// curve, the rules, the integral and the picture), for SIN(X)+2 and
// GAMMA(X+5)*BESSJ0(X) on [-2; 2] with n = 4. Goal: the table <= 20 repaints.
// It runs on a worker thread, so typing does not wait for it either way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/gemeinsam/berichterstatter.h"
#include "formula/schulschreibweise.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "numerik/integral.h"
#include "numerik/konvergenz.h"
#include "plot/darstellungx.h"
#include "plot/kontext.h"
#include "toolkit/canvas.h"
#include "toolkit/stringgrid.h"

namespace {

namespace m = lumora::model;

struct Groesse {
  const char* name;
  int breite;  // logical pixels
  int hoehe;
  qreal verhaeltnis;
  qreal schirm = verhaeltnis;  // the screen's ratio
};

// The last two: the window scaled by z = 1,5 on a screen of ratio 1 (its
// frame drawn to 1,5 times the size), the panel drawn at 1,5 (1239 x 992
// device pixels); and the presentation mode on a 2560 x 1440 screen of ratio
// 1, the panel drawn at z = 1440 / 690 (1724 x 1379 device pixels). Both are
// shown pixel for pixel.
const Groesse Groessen[] = {{"826x661", 826, 661, 1},
                            {"3840x2160", 3840, 2160, 1},
                            {"826x661@2", 826, 661, 2},
                            {"826x661@1.5", 826, 661, 1.5, 1},
                            {"826x661@2.087", 826, 661, 1440.0 / 690, 1}};

// An image of the size's device pixels that carries its ratio.
QImage Geraetebild(const Groesse& g) {
  QImage bild(lumora::toolkit::Geraetekante(g.breite, g.verhaeltnis),
              lumora::toolkit::Geraetekante(g.hoehe, g.verhaeltnis), QImage::Format_RGB32);
  bild.setDevicePixelRatio(g.verhaeltnis);
  return bild;
}

// The screen image the picture is copied to: as many device pixels, the
// screen's ratio.
QImage Schirmbild(const Groesse& g) {
  QImage schirm = Geraetebild(g);
  schirm.setDevicePixelRatio(g.schirm);
  return schirm;
}

// The model as Neuwert leaves it for a paint box of this size.
m::Modell Startlage(const Groesse& g) {
  m::Modell modell;
  modell.Modulnummer = m::Fassregelmodul;
  modell.Koordinatensystem = true;
  modell.Faktor = std::min(g.breite / 400.0, g.hoehe / 400.0);
  m::Startpositionen(modell);
  return modell;
}

// The function view as Neuwert leaves it, with f typed and n subintervals.
m::Modell Funktionslage(const Groesse& g, const char* formel, int teilintervalle) {
  m::Modell modell = Startlage(g);
  modell.Modulnummer = m::Funktionsmodul;
  modell.Punktanzahl = 2;
  modell.Funktionstext = formel;
  modell.StelleA = -2;
  modell.StelleB = 2;
  modell.Teilintervalle = teilintervalle;
  return modell;
}

// As the paint box copies: at the picture's own ratio it is drawn at its
// logical size, shown larger its device pixels go onto the screen's.
void Kopieren(QImage& schirm, const QImage& bild) {
  QPainter maler(&schirm);
  if (bild.devicePixelRatio() == schirm.devicePixelRatio()) {
    maler.drawImage(0, 0, bild);
    return;
  }
  maler.setWorldTransform(
      QTransform::fromScale(1 / schirm.devicePixelRatio(), 1 / schirm.devicePixelRatio()));
  maler.drawImage(bild.rect(), bild, bild.rect());
}

// What a repaint draws on: the value table, the paint box's bitmap and the
// screen image it is copied to.
struct Zeichenflaeche {
  explicit Zeichenflaeche(const Groesse& g)
      : groesse(g), schirm(Schirmbild(g)), flaeche{g.breite, g.hoehe, g.breite, g.hoehe, true, true} {
    tabelle.SetzeSpaltenzahl(lumora::plot::Tabellenspalten);
    tabelle.SetzeZeilenzahl(6);
  }

  // Darstellungx, Zeichnen, the table and the copy, as the window does on
  // every repaint; the function view's computation is kept between repaints
  // as the window keeps it.
  void Neuzeichnen(const m::Modell& modell) {
    bild = lumora::plot::Darstellungx(flaeche, modell, rechnung);
    Abspielen();
    for (int zeile = 1; zeile < tabelle.Zeilenzahl(); ++zeile) {
      for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        const QString text = lumora::plot::Tabellenzelle(bild, spalte, zeile);
        if (tabelle.Zelle(spalte, zeile) != text) tabelle.SetzeZelle(spalte, zeile, text);
      }
    }
  }

  // The kept picture drawn again and copied.
  void Abspielen() {
    puffer.SetzeGroesse(groesse.breite, groesse.hoehe, groesse.verhaeltnis);
    lumora::plot::Zeichnen(bild, puffer.Leinwand());
    Kopieren(schirm, puffer.Bild());
    benchmark::DoNotOptimize(schirm.constBits());
  }

  // The least a repaint does on the same images: every pixel of the bitmap
  // written once, then the copy.
  void Fuellen() {
    puffer.SetzeGroesse(groesse.breite, groesse.hoehe, groesse.verhaeltnis);
    QImage& bild = puffer.Bild();
    for (int y = 0; y < bild.height(); ++y) {
      auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
      std::fill(zeile, zeile + bild.width(), qRgb(255, 255, 255));
    }
    Kopieren(schirm, puffer.Bild());
    benchmark::DoNotOptimize(schirm.constBits());
  }

  Groesse groesse;
  lumora::numerik::Funktionsrechnung rechnung;
  lumora::toolkit::StringGrid tabelle;
  lumora::toolkit::Bitmap puffer;
  QImage schirm;
  lumora::plot::Flaeche flaeche;
  lumora::plot::Bild bild;  // the last one computed
};

void Neuzeichnen(benchmark::State& state, const Groesse& g) {
  const m::Modell modell = Startlage(g);
  Zeichenflaeche z(g);
  // The window repaints a picture it has drawn before: fonts, glyphs and the
  // images' pages are in place once the first repaint is done.
  z.Neuzeichnen(modell);
  for (auto _ : state) z.Neuzeichnen(modell);
}

// An exposure or a new scale with the model unchanged: the kept picture.
void Abspielen(benchmark::State& state, const Groesse& g) {
  const m::Modell modell = Startlage(g);
  Zeichenflaeche z(g);
  z.Neuzeichnen(modell);
  for (auto _ : state) z.Abspielen();
}

const char* const Tabellenfunktionen[] = {"SIN(X)+2", "GAMMA(X+5)*BESSJ0(X)"};

// A key press in the formula: f alternates between the text and the text in
// brackets, so every repaint computes the curve, the rules and the integral.
void Formelrepaint(benchmark::State& state, const char* formel) {
  const Groesse& g = Groessen[0];
  m::Modell modell = Funktionslage(g, formel, 4);
  Zeichenflaeche z(g);
  const std::string texte[] = {formel, std::string("(") + formel + ")"};
  std::size_t schritt = 0;
  const auto tippen = [&] {
    modell.Funktionstext = texte[schritt++ % 2];
    z.Neuzeichnen(modell);
  };
  tippen();
  for (auto _ : state) tippen();
}

// What the convergence window's worker does for a new f.
void Konvergenztabelle(benchmark::State& state, const char* formel) {
  const auto rechnen = [formel] {
    const lumora::formula::Formelpruefung p = lumora::formula::FormelPruefen(formel);
    const auto integral = lumora::numerik::Integral(p.sprache, -2.0, 2.0);
    const auto t = lumora::numerik::Konvergenz(p.sprache, -2.0, 2.0, 4, integral);
    benchmark::DoNotOptimize(t.zeilen.data());
  };
  rechnen();
  for (auto _ : state) rechnen();
}

// The floor works on the repaint's own images after a first repaint, as the
// repaint finds them: between two images of their own, fresh from the
// allocator, the copy of a 3840 x 2160 picture took three to four times as
// long as the same copy between the repaint's images, which put that
// "floor" at twice the repaint it was to bound.
void Boden(benchmark::State& state, const Groesse& g) {
  const m::Modell modell = Startlage(g);
  Zeichenflaeche z(g);
  z.Neuzeichnen(modell);
  z.Fuellen();
  for (auto _ : state) z.Fuellen();
}

const char* const Funktionen[] = {"SIN(X)+2", "GAMMA(X+5)*BESSJ0(X)", "1/X"};

// Subintervals of the two drag steps: the start, and the most the spin edit
// allows (101 evaluations of f and 50 parabolas drawn).
constexpr int Zerlegungen[] = {1, 50};

void Ziehschritt(benchmark::State& state, const char* formel, int teilintervalle) {
  const Groesse& g = Groessen[0];
  m::Modell modell = Funktionslage(g, formel, teilintervalle);
  Zeichenflaeche z(g);
  std::size_t schritt = 0;
  const auto ziehen = [&] {
    modell.StelleA = schritt++ % 2 == 0 ? -1.98 : -2.0;
    z.Neuzeichnen(modell);
  };
  // The curve is computed once, when f is typed; a drag does not change it.
  ziehen();
  for (auto _ : state) ziehen();
}

std::string Ziehname(const char* formel, int teilintervalle) {
  return std::string("Ziehschritt/n=") + std::to_string(teilintervalle) + "/" + formel;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const Groesse& g : Groessen) {
    benchmark::RegisterBenchmark((std::string("Neuzeichnen/") + g.name).c_str(), Neuzeichnen, g)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Boden/") + g.name).c_str(), Boden, g)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Abspielen/") + g.name).c_str(), Abspielen, g)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const int n : Zerlegungen) {
    for (const char* formel : Funktionen) {
      benchmark::RegisterBenchmark(Ziehname(formel, n).c_str(), Ziehschritt, formel, n)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  for (const char* formel : Tabellenfunktionen) {
    benchmark::RegisterBenchmark((std::string("Formelrepaint/") + formel).c_str(), Formelrepaint, formel)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Konvergenztabelle/") + formel).c_str(), Konvergenztabelle,
                                 formel)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto verhaeltnisse = [&reporter](const char* titel, const char* name) {
    std::printf("%s", titel);
    for (const Groesse& g : Groessen) {
      const auto ours = reporter.Zeit(std::string(name) + "/" + g.name);
      const auto boden = reporter.Zeit(std::string("Boden/") + g.name);
      if (!ours || !boden || *boden <= 0) continue;
      std::printf("  %-10s %8.1f us / %8.1f us = %.2f\n", g.name, *ours, *boden, *ours / *boden);
    }
  };
  verhaeltnisse(
      "\nRepaint (Darstellungx + Zeichnen + table + copy) / floor (fill white + copy), goal <= 4 (and >= "
      "1):\n",
      "Neuzeichnen");
  verhaeltnisse("\nRepaint of the kept picture (Zeichnen + copy) / floor, goal <= the repaint's:\n",
                "Abspielen");
  const auto parabel = reporter.Zeit(std::string("Neuzeichnen/") + Groessen[0].name);
  for (const int n : Zerlegungen) {
    std::printf(
        "\nDrag step in the function view at n = %d (new a: rules, integral, repaint) / parabola view's"
        " repaint, 826x661, goal <= %s:\n",
        n, n == 1 ? "3" : "1,5");
    for (const char* formel : Funktionen) {
      const auto ziehen = reporter.Zeit(Ziehname(formel, n));
      if (!ziehen || !parabel || *parabel <= 0) continue;
      std::printf("  %-22s %8.1f us / %8.1f us = %.2f\n", formel, *ziehen, *parabel, *ziehen / *parabel);
    }
  }
  std::printf(
      "\nConvergence table for a new f (check, integral, 11 rows + n) / function view's repaint for a new f,"
      " 826x661, goal <= 20:\n");
  for (const char* formel : Tabellenfunktionen) {
    const auto tabelle = reporter.Zeit(std::string("Konvergenztabelle/") + formel);
    const auto bild = reporter.Zeit(std::string("Formelrepaint/") + formel);
    if (!tabelle || !bild || *bild <= 0) continue;
    std::printf("  %-22s %8.1f us / %8.1f us = %.2f\n", formel, *tabelle, *bild, *tabelle / *bild);
  }
  benchmark::Shutdown();
  return 0;
}
