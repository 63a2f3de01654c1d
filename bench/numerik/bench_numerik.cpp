// SPDX-License-Identifier: GPL-3.0-or-later
// What the function view computes on a drag step, side by side with a
// reference: the full recomputation for a new a (the rules for n = 1 and the
// integral), and the curve pieces across the plot, which a new formula needs.
// The reference is no lower bound but a measure of scale: the parabola view's
// own curve, its polynomial evaluated through Funktionswert every 2 pixels
// across the plot, which every repaint of that view does. Plot at 826 × 661:
// x from -6,6 to 9,92 in 413 steps, y from -2,62 to 10,6; A and B at their
// start x, -2,2 and 2,2. Prints each against the reference in CPU time; goal
// <= 3 for the recomputation and the curve of the ordinary f (SIN(X)+2), no
// goal for the costly one, whose special functions dominate.
//
// "GAMMA(X+5)*BESSELJ0(X)" names no function of the language (BESSJ0 is the
// keyword): it is a syntax fault and costs next to nothing; "BESSJ0" is the
// costly formula meant.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/gemeinsam/berichterstatter.h"
#include "formula/formula.h"
#include "numerik/integral.h"
#include "numerik/kurve.h"
#include "numerik/regeln.h"

namespace {

namespace numerik = lumora::numerik;

const char* const Formeln[] = {"SIN(X)+2", "GAMMA(X+5)*BESSJ0(X)", "GAMMA(X+5)*BESSELJ0(X)"};

// The parabola through the start points, as the parabola view writes it.
const char* const Parabel = "-0,4132231404958678*X^2+0,1*X+8,4";

constexpr numerik::Abtastgitter Gitter{-6.6, 9.92, 413};
constexpr numerik::Sichtband Band{-2.62, 10.6, 0.02};
constexpr double A = -2.2;
constexpr double B = 2.2;

// Each step moves A by one pixel and back, so nothing can be reused.
double Ziehposition(std::size_t i) { return A + (i % 2 == 0 ? 0.0 : 0.02); }

void Neuberechnung(benchmark::State& state, const char* formel) {
  std::size_t i = 0;
  for (auto _ : state) {
    const double a = Ziehposition(i++);
    benchmark::DoNotOptimize(numerik::Zerlegen(formel, a, B, 1));
    benchmark::DoNotOptimize(numerik::Integral(formel, a, B));
  }
}

void Kurve(benchmark::State& state, const char* formel) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(numerik::Kurvenstuecke(formel, Gitter, Band));
  }
}

void Referenz(benchmark::State& state) {
  for (auto _ : state) {
    for (int k = 0; k <= Gitter.schritte; ++k) {
      const double x = Gitter.x0 + (Gitter.x1 - Gitter.x0) * k / Gitter.schritte;
      benchmark::DoNotOptimize(lumora::formula::Funktionswert(Parabel, x));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* formel : Formeln) {
    benchmark::RegisterBenchmark((std::string("Neuberechnung/") + formel).c_str(), Neuberechnung, formel)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Kurve/") + formel).c_str(), Kurve, formel)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("Referenz", Referenz)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto referenz = reporter.Zeit("Referenz");
  if (referenz && *referenz > 0) {
    std::printf(
        "\nCPU time against the reference (the parabola view's curve, %d evaluations, %.1f us),"
        " goal <= 3 for SIN(X)+2:\n",
        Gitter.schritte + 1, *referenz);
    for (const char* formel : Formeln) {
      for (const char* was : {"Neuberechnung/", "Kurve/"}) {
        const auto zeit = reporter.Zeit(std::string(was) + formel);
        if (zeit) {
          std::printf("  %-14s %-24s %9.1f us  %6.2f\n", was, formel, *zeit, *zeit / *referenz);
        }
      }
    }
  }
  benchmark::Shutdown();
  return 0;
}
