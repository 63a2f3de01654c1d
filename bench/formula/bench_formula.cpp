// SPDX-License-Identifier: GPL-3.0-or-later
// Funktionswert against muparser, side by side: per call at a varying x, ours
// prepares and reads the text every time; muparser gets the same expression
// set and evaluated on every call (SetExpr, then Eval), which is what a user of
// that library does to evaluate a text once. Prints muparser / ours per formula,
// goal >= 100.
//
// Beside it the prepared formula (read once, evaluated at every x, as the
// numerics use it) against Funktionswert on the same formulas: prints
// Funktionswert / prepared, goal >= 3.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/gemeinsam/berichterstatter.h"
#include "formula/formula.h"

namespace {

struct Formel {
  const char* name;
  const char* lumora;    // our language: decimal comma, upper-case names
  const char* muparser;  // the same expression in muparser's syntax
};

const Formel Formeln[] = {
    {"Parabel", "0,5*X^2-1,25*X+3", "0.5*X^2-1.25*X+3"},
    {"Trigonometrie", "3,14159*X^2-2,71828*X+1,41421+SIN(X)*COS(X)",
     "3.14159*X^2-2.71828*X+1.41421+sin(X)*cos(X)"},
};

// x runs over [-5, 5) in steps of 0.01.
double XWert(std::size_t i) { return -5.0 + static_cast<double>(i % 1000) * 0.01; }

void Lumora(benchmark::State& state, const Formel& f) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lumora::formula::Funktionswert(f.lumora, XWert(i++)));
  }
}

void Vorbereitet(benchmark::State& state, const Formel& f) {
  const lumora::formula::VorbereiteteFormel formel(f.lumora, lumora::formula::Modus::Nachsichtig);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        lumora::formula::Funktionswert(lumora::formula::Standardkontext, formel, XWert(i++)));
  }
}

void MuParser(benchmark::State& state, const Formel& f) {
  mu::Parser parser;
  double x = 0.0;
  parser.DefineVar("X", &x);
  std::size_t i = 0;
  for (auto _ : state) {
    x = XWert(i++);
    parser.SetExpr(f.muparser);
    benchmark::DoNotOptimize(parser.Eval());
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Formel& f : Formeln) {
    benchmark::RegisterBenchmark((std::string("Lumora/") + f.name).c_str(), Lumora, f);
    benchmark::RegisterBenchmark((std::string("muparser/") + f.name).c_str(), MuParser, f);
    benchmark::RegisterBenchmark((std::string("Vorbereitet/") + f.name).c_str(), Vorbereitet, f);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nCPU time muparser (SetExpr + Eval) / Lumora (Funktionswert), goal >= 100:\n");
  for (const Formel& f : Formeln) {
    const auto ours = reporter.Zeit(std::string("Lumora/") + f.name);
    const auto theirs = reporter.Zeit(std::string("muparser/") + f.name);
    if (!ours || !theirs || *ours <= 0) continue;
    std::printf("  %-14s %8.1f   (%s)\n", f.name, *theirs / *ours, f.lumora);
  }
  std::printf("\nCPU time Funktionswert / prepared formula, goal >= 3:\n");
  for (const Formel& f : Formeln) {
    const auto gelesen = reporter.Zeit(std::string("Lumora/") + f.name);
    const auto vorbereitet = reporter.Zeit(std::string("Vorbereitet/") + f.name);
    if (!gelesen || !vorbereitet || *vorbereitet <= 0) continue;
    std::printf("  %-14s %8.1f   (%s)\n", f.name, *gelesen / *vorbereitet, f.lumora);
  }
  benchmark::Shutdown();
  return 0;
}
