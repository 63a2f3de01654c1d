// SPDX-License-Identifier: GPL-3.0-or-later
// The work bound's honesty: nanoseconds per booked step for every function of
// the table. Each rule is called on a spread of arguments from its usual
// range (EULERPHI on arguments up to its largest); its CPU time is divided by
// the steps the table books for those arguments. Goal: the slowest function
// per booked step within 2 times the quickest, so that the bound of an
// evaluation means the same time whatever functions it calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/gemeinsam/berichterstatter.h"
#include "formula/formula.h"
#include "formula/funktionen.h"

namespace {

namespace formula = lumora::formula;

// Arguments from the usual range of the functions: both signs, below and
// above 1, the domains' inner parts and some way out.
const std::vector<double> Argumente = {-7.3, -3.1, -1.7, -0.9, -0.4, -0.05, 0.05, 0.3,  0.8,  1.2,
                                       2.5,  4.4,  6.1,  9.7,  15.3, 23.9,  31.0, 64.0, 250.0};
// EULERPHI's cost grows with its argument up to 10000.
const std::vector<double> Phiargumente = {12, 97, 1000, 2500, 5003, 7919, 9973, 10000};

const std::vector<double>& ArgumenteVon(const formula::Funktion& f) {
  return f.name == "EULERPHI" ? Phiargumente : Argumente;
}

// A context as inside an evaluation: the slots hold a formula of their own,
// whose text they book as they read it.
formula::Auswertungskontext Kontext() {
  formula::Auswertungskontext k;
  k.ParameterP = 2.0;
  k.ParameterQ = 0.5;
  k.Formel1 = k.Formel2 = k.Formel3 = k.Formel4 = k.Formel5 = "X";
  k.aktiveAuswertungen = 1;
  return k;
}

// The steps booked for one call on each argument: the table's and those the
// rule books itself.
std::int64_t Schritte(const formula::Funktion& f) {
  formula::Auswertungskontext k = Kontext();
  std::int64_t summe = 0;
  for (const double v : ArgumenteVon(f)) {
    k.restarbeit = formula::Arbeitsgrenze;
    f.regel(k, v);
    summe += f.Aufwand(v) + k.Arbeitsaufwand();
  }
  return summe;
}

void Regel(benchmark::State& state, const formula::Funktion* f) {
  formula::Auswertungskontext k = Kontext();
  const std::vector<double>& argumente = ArgumenteVon(*f);
  for (auto _ : state) {
    k.restarbeit = formula::Arbeitsgrenze;
    for (const double v : argumente) {
      benchmark::DoNotOptimize(f->regel(k, v));
    }
  }
  state.counters["ns/Schritt"] =
      benchmark::Counter(static_cast<double>(Schritte(*f)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  for (const formula::Funktion& f : formula::Funktionstabelle) {
    benchmark::RegisterBenchmark(std::string(f.name).c_str(), Regel, &f);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<std::pair<double, std::string>> jeSchritt;
  for (const formula::Funktion& f : formula::Funktionstabelle) {
    const auto zeit = reporter.Zeit(std::string(f.name));
    if (!zeit) continue;
    jeSchritt.emplace_back(*zeit / static_cast<double>(Schritte(f)), std::string(f.name));
  }
  if (jeSchritt.empty()) return 0;
  std::sort(jeSchritt.begin(), jeSchritt.end());
  std::printf("\nCPU ns per booked step, quickest to slowest:\n");
  for (const auto& [ns, name] : jeSchritt) {
    std::printf("  %-11s %7.2f\n", name.c_str(), ns);
  }
  std::printf("Spread slowest / quickest per booked step, goal <= 2: %.2f (%s / %s)\n",
              jeSchritt.back().first / jeSchritt.front().first, jeSchritt.back().second.c_str(),
              jeSchritt.front().second.c_str());
  benchmark::Shutdown();
  return 0;
}
