// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's repaint in a view of its own against the repaint in
// the fixed frame: zoomed far in ([0; 0,001] x [0; 0,001]) and far out
// ([-1000; 1000] x [-1; 1], many oscillations of SIN(X) per pixel column).
// Each repaint computes the curve anew (as every step of a zoom does), so f
// alternates between the text and the text in brackets. Goal: at most 2x.
// SIN(X) shows itself continuous, so its curve needs no search for jumps;
// TAN(X) far out, with a pole in most columns, shows what that search costs
// (no goal).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

#include "bench/gemeinsam/berichterstatter.h"
#include "model/ausschnitt.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/kontext.h"
#include "toolkit/canvas.h"

namespace {

namespace m = lumora::model;

constexpr int kBreite = 826;
constexpr int kHoehe = 661;

struct Sichtfall {
  const char* name;
  std::optional<m::Ausschnitt> sicht;
  const char* formel = "SIN(X)";
};

const Sichtfall Faelle[] = {
    {"Standardrahmen", std::nullopt},
    {"0..0,001", m::Ausschnitt{0, 0.001, 0, 0.001}},
    {"-1000..1000", m::Ausschnitt{-1000, 1000, -1, 1}},
    {"-1000..1000 TAN(X)", m::Ausschnitt{-1000, 1000, -1, 1}, "TAN(X)"},
};

void Sichtrepaint(benchmark::State& state, const Sichtfall& fall) {
  m::Modell modell;
  modell.Modulnummer = m::Funktionsmodul;
  modell.Punktanzahl = 2;
  modell.Koordinatensystem = true;
  modell.Faktor = kHoehe / 400.0;
  modell.StelleA = -2;
  modell.StelleB = 2;
  modell.Teilintervalle = 4;
  modell.Sicht = fall.sicht;
  lumora::numerik::Funktionsrechnung rechnung;
  lumora::toolkit::Bitmap puffer;
  const lumora::plot::Flaeche flaeche{kBreite, kHoehe, kBreite, kHoehe, true, true};
  const std::string texte[] = {fall.formel, std::string("(") + fall.formel + ")"};
  std::size_t schritt = 0;
  const auto zeichnen = [&] {
    modell.Funktionstext = texte[schritt++ % 2];
    puffer.SetzeGroesse(kBreite, kHoehe);
    lumora::plot::Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung);
    benchmark::DoNotOptimize(puffer.Bild().constBits());
  };
  zeichnen();
  for (auto _ : state) zeichnen();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const Sichtfall& fall : Faelle) {
    benchmark::RegisterBenchmark((std::string("Sichtrepaint/") + fall.name).c_str(), Sichtrepaint, fall)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto standard = reporter.Zeit(std::string("Sichtrepaint/") + Faelle[0].name);
  std::printf("\nRepaint in a view / repaint of SIN(X) in the fixed frame, 826x661, goal <= 2 for SIN(X):\n");
  for (const Sichtfall& fall : Faelle) {
    const auto zeit = reporter.Zeit(std::string("Sichtrepaint/") + fall.name);
    if (!zeit || !standard || *standard <= 0) continue;
    std::printf("  %-20s %8.1f us / %8.1f us = %.2f\n", fall.name, *zeit, *standard, *zeit / *standard);
  }
  benchmark::Shutdown();
  return 0;
}
