// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's picture of a construction: computed without a window
// (the model from the module script and the file, then the raster) against
// a hidden window that opens the same file and gives its plot, as the export
// did before. For the parabola view and the function view. Goal: the way
// without a window at most half the window's time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

#include <cstdio>
#include <optional>
#include <string>

#include "app/befehle.h"
#include "app/bildohnefenster.h"
#include "app/tfinter.h"
#include "bench/gemeinsam/berichterstatter.h"
#include "datei/konstruktion.h"
#include "plot/bildexport.h"

namespace {

using lumora::datei::Konstruktion;

struct Exportfall {
  const char* name;
  Konstruktion konstruktion;
};

Konstruktion Funktion() {
  Konstruktion k;
  k.funktion = QStringLiteral("SIN(X)+2");
  k.A.x = -1;
  k.B.x = 2.5;
  k.teilintervalle = 3;
  return k;
}

const Exportfall kFaelle[] = {{"Parabel", Konstruktion{}}, {"Funktion", Funktion()}};

void OhneFenster(benchmark::State& state, const Konstruktion& k) {
  for (auto _ : state) {
    const lumora::app::Ohnefensterbild bild = lumora::app::KonstruktionsBild(k, false);
    const QImage raster = lumora::plot::Rasterbild(bild.modell, bild.flaeche);
    benchmark::DoNotOptimize(raster.constBits());
  }
}

void MitFenster(benchmark::State& state, const Konstruktion& k) {
  for (auto _ : state) {
    lumora::app::TFInter fenster;
    fenster.Befehlsteil().KonstruktionUebernehmen(k);
    fenster.CB7->setChecked(false);
    fenster.Darstellung();
    const QSize groesse = fenster.Masse().flaeche;
    const QImage raster = lumora::plot::Rasterbild(
        fenster.Modell(), lumora::plot::Bildflaeche(fenster.CB1->isChecked(), fenster.CB2->isChecked(),
                                                    groesse.width(), groesse.height()));
    benchmark::DoNotOptimize(raster.constBits());
  }
}

std::string Name(const char* weg, const Exportfall& fall) { return std::string(weg) + "/" + fall.name; }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const Exportfall& fall : kFaelle) {
    benchmark::RegisterBenchmark(Name("OhneFenster", fall).c_str(), OhneFenster, fall.konstruktion)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(Name("MitFenster", fall).c_str(), MitFenster, fall.konstruktion)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nExport without a window / with a hidden window, 826x661, goal <= 0.5:\n");
  for (const Exportfall& fall : kFaelle) {
    const auto ohne = reporter.Zeit(Name("OhneFenster", fall));
    const auto mit = reporter.Zeit(Name("MitFenster", fall));
    if (!ohne || !mit || *mit <= 0) continue;
    std::printf("  %-10s %8.2f ms / %8.2f ms = %.2f\n", fall.name, *ohne, *mit, *ohne / *mit);
  }
  benchmark::Shutdown();
  return 0;
}
