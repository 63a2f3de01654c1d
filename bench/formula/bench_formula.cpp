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

// Shows the runs as usual and keeps each one's CPU time per iteration (on a
// shared machine the wall-clock time also counts other processes' turns),
// the quickest of its repetitions.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        const double zeit = run.GetAdjustedCPUTime();
        const auto alt = zeiten.find(run.benchmark_name());
        if (alt == zeiten.end() || zeit < alt->second) zeiten[run.benchmark_name()] = zeit;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> zeiten;
};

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
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nCPU time muparser (SetExpr + Eval) / Lumora (Funktionswert), goal >= 100:\n");
  for (const Formel& f : Formeln) {
    const auto ours = reporter.zeiten.find(std::string("Lumora/") + f.name);
    const auto theirs = reporter.zeiten.find(std::string("muparser/") + f.name);
    if (ours == reporter.zeiten.end() || theirs == reporter.zeiten.end() || ours->second <= 0) {
      continue;
    }
    std::printf("  %-14s %8.1f   (%s)\n", f.name, theirs->second / ours->second, f.lumora);
  }
  std::printf("\nCPU time Funktionswert / prepared formula, goal >= 3:\n");
  for (const Formel& f : Formeln) {
    const auto gelesen = reporter.zeiten.find(std::string("Lumora/") + f.name);
    const auto vorbereitet = reporter.zeiten.find(std::string("Vorbereitet/") + f.name);
    if (gelesen == reporter.zeiten.end() || vorbereitet == reporter.zeiten.end() ||
        vorbereitet->second <= 0) {
      continue;
    }
    std::printf("  %-14s %8.1f   (%s)\n", f.name, gelesen->second / vorbereitet->second, f.lumora);
  }
  benchmark::Shutdown();
  return 0;
}
