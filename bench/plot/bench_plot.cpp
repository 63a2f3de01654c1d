// SPDX-License-Identifier: GPL-3.0-or-later
// A full repaint of the plot against a floor, side by side. The repaint is
// what Darstellung does at the start positions: Darstellungx into Puffer
// (axes with numbers, construction, parabola, shading, markers, the formula
// and result lines, the value table's 45 cells) and the copy of Puffer to the
// screen image. The floor fills a bitmap of the same size white and copies it:
// the least any repaint has to do. Prints repaint / floor per size in CPU
// time (the machine may be shared while it runs), goal <= 4. The size at
// ratio 2 is the picture of the 826 x 661 panel on a screen scaled by 2
// (1652 x 1322 device pixels); its copy goes, as on such a screen, from a
// bitmap of ratio 2 to a screen image of ratio 2, for the floor as well.
//
// Beside it, a drag step in the function view at 826 x 661: a moves by one
// pixel (and back at the next step), so the rules and the integral are
// computed anew, then Darstellungx and the copy, as the window does on a
// mouse move. Measured for an ordinary and a costly f against the parabola
// view's repaint, goal <= 3. (The costly f is GAMMA(X+5)*BESSJ0(X): BESSJ0 is
// the language's keyword for J0; BESSELJ0 would be a syntax fault, drawn
// without curve or numbers.) 1/X has its pole inside [a, b]: the integral
// splits at the failing points and probes for the pole on every step.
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

#include "model/funktionsansicht.h"
#include "model/model.h"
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
void Startlage(const Groesse& g) {
  m::ModellZuruecksetzen();
  m::Modulnummer = 26;
  m::Punktanzahl = 3;
  m::Koordinatensystem = true;
  m::Faktor = std::min(g.breite / 400.0, g.hoehe / 400.0);
  const auto S = m::Skaliert;
  m::Punkte[0] = {S(200), S(200)};
  m::Punkte[1] = {S(90), S(140)};
  m::Punkte[2] = {S(310), S(100)};
  m::Punkte[3] = {S(200), S(210)};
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

void Neuzeichnen(benchmark::State& state, const Groesse& g) {
  Startlage(g);
  lumora::toolkit::StringGrid tabelle;
  tabelle.SetzeSpaltenzahl(9);
  tabelle.SetzeZeilenzahl(6);
  lumora::toolkit::Bitmap puffer;
  QImage schirm = Schirmbild(g);
  const lumora::plot::Flaeche flaeche{g.breite, g.hoehe, g.breite, g.hoehe, true, true, &tabelle};
  const auto neuzeichnen = [&] {
    puffer.SetzeGroesse(g.breite, g.hoehe, g.verhaeltnis);
    lumora::plot::Darstellungx(puffer.Leinwand(), flaeche);
    Kopieren(schirm, puffer.Bild());
    benchmark::DoNotOptimize(schirm.constBits());
  };
  // The window repaints a picture it has drawn before: fonts, glyphs and the
  // images' pages are in place once the first repaint is done.
  neuzeichnen();
  for (auto _ : state) neuzeichnen();
}

const char* const Funktionen[] = {"SIN(X)+2", "GAMMA(X+5)*BESSJ0(X)", "1/X"};

// The function view as Neuwert leaves it, with f typed.
void Funktionslage(const Groesse& g, const char* formel) {
  Startlage(g);
  m::Modulnummer = m::Funktionsmodul;
  m::Punktanzahl = 2;
  m::Funktionstext = formel;
  m::StelleA = -2;
  m::StelleB = 2;
  m::Teilintervalle = 1;
}

void Ziehschritt(benchmark::State& state, const char* formel) {
  const Groesse& g = Groessen[0];
  Funktionslage(g, formel);
  lumora::toolkit::StringGrid tabelle;
  tabelle.SetzeSpaltenzahl(9);
  tabelle.SetzeZeilenzahl(6);
  lumora::toolkit::Bitmap puffer;
  QImage schirm(g.breite, g.hoehe, QImage::Format_RGB32);
  const lumora::plot::Flaeche flaeche{g.breite, g.hoehe, g.breite, g.hoehe, true, true, &tabelle};
  std::size_t schritt = 0;
  const auto ziehen = [&] {
    m::StelleA = schritt++ % 2 == 0 ? -1.98 : -2.0;
    puffer.SetzeGroesse(g.breite, g.hoehe);
    lumora::plot::Darstellungx(puffer.Leinwand(), flaeche);
    Kopieren(schirm, puffer.Bild());
    benchmark::DoNotOptimize(schirm.constBits());
  };
  // The curve is computed once, when f is typed; a drag does not change it.
  ziehen();
  for (auto _ : state) ziehen();
}

void Boden(benchmark::State& state, const Groesse& g) {
  QImage bild = Geraetebild(g);
  QImage schirm = Schirmbild(g);
  const auto fuellen = [&] {
    bild.fill(Qt::white);
    Kopieren(schirm, bild);
    benchmark::DoNotOptimize(schirm.constBits());
  };
  fuellen();
  for (auto _ : state) fuellen();
}

// Shows the runs as usual and keeps each benchmark's CPU time per iteration:
// the quickest repetition (the others were disturbed), or the median when
// only aggregates are reported.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      const double zeit = run.GetAdjustedCPUTime();
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        const auto alt = schnellste_.find(name);
        if (alt == schnellste_.end() || zeit < alt->second) schnellste_[name] = zeit;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        median_[name] = zeit;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::optional<double> Zeit(const std::string& name) const {
    if (const auto t = schnellste_.find(name); t != schnellste_.end()) return t->second;
    if (const auto t = median_.find(name); t != median_.end()) return t->second;
    return std::nullopt;
  }

 private:
  std::map<std::string, double> schnellste_;
  std::map<std::string, double> median_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const Groesse& g : Groessen) {
    benchmark::RegisterBenchmark((std::string("Neuzeichnen/") + g.name).c_str(), Neuzeichnen, g)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Boden/") + g.name).c_str(), Boden, g)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* formel : Funktionen) {
    benchmark::RegisterBenchmark((std::string("Ziehschritt/") + formel).c_str(), Ziehschritt, formel)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRepaint (Darstellungx + copy) / floor (fill white + copy), goal <= 4:\n");
  for (const Groesse& g : Groessen) {
    const auto ours = reporter.Zeit(std::string("Neuzeichnen/") + g.name);
    const auto boden = reporter.Zeit(std::string("Boden/") + g.name);
    if (!ours || !boden || *boden <= 0) continue;
    std::printf("  %-10s %8.1f us / %8.1f us = %.2f\n", g.name, *ours, *boden, *ours / *boden);
  }
  std::printf(
      "\nDrag step in the function view (new a: rules, integral, repaint) / parabola view's repaint,"
      " 826x661, goal <= 3:\n");
  const auto parabel = reporter.Zeit(std::string("Neuzeichnen/") + Groessen[0].name);
  for (const char* formel : Funktionen) {
    const auto ziehen = reporter.Zeit(std::string("Ziehschritt/") + formel);
    if (!ziehen || !parabel || *parabel <= 0) continue;
    std::printf("  %-22s %8.1f us / %8.1f us = %.2f\n", formel, *ziehen, *parabel, *ziehen / *parabel);
  }
  benchmark::Shutdown();
  return 0;
}
