// SPDX-License-Identifier: GPL-3.0-or-later
// The work bound's honesty: nanoseconds per booked step for every function of
// the table. Each rule is called on a spread of arguments from its usual
// range; its CPU time is divided by the steps the table books for those
// arguments. A function whose work depends on its argument is measured once
// more on each stretch where it works differently (a series' few or many
// terms, a long reduction), so that no stretch hides behind the average.
// Goal: the slowest measurement per booked step within 2 times the quickest,
// so that the bound of an evaluation means the same time whatever functions
// it calls and wherever.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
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

// One measurement: a function on a set of arguments.
struct Messung {
  std::string name;
  const formula::Funktion* funktion;
  std::vector<double> argumente;
};

// The stretches where a function's work differs from its average.
struct Strecke {
  std::string_view funktion;
  std::string_view name;
  std::vector<double> argumente;
};

// Angles the C library reduces the slow way: radians from 1e8 on, degrees
// that come to as many radians.
const std::vector<double> GrosseWinkel = {2e8, 3e10, 1e20, 1e300};
const std::vector<double> GrosseGrade = {1e10, 1e14, 1e20, 1e300};

const std::vector<Strecke> Strecken = {
    {"SIN", "gross", GrosseWinkel},
    {"COS", "gross", GrosseWinkel},
    {"TAN", "gross", GrosseWinkel},
    {"COT", "gross", GrosseWinkel},
    {"SEC", "gross", GrosseWinkel},
    {"CSC", "gross", GrosseWinkel},
    {"SZ", "gross", GrosseWinkel},
    {"SINW", "gross", GrosseGrade},
    {"COSW", "gross", GrosseGrade},
    {"TANW", "gross", GrosseGrade},
    {"COTW", "gross", GrosseGrade},
    {"SN", "gross", GrosseWinkel},
    {"CN", "gross", GrosseWinkel},
    {"DN", "gross", GrosseWinkel},
    // Remainders of many digits.
    {"TIME", "gross", {1e3, 1e6, 1e12, 1e300}},
    {"MCARLO", "gross", {5e9, 1e12, 1e20, 1e300}},
    // The asymptotic forms, and their sines of large angles.
    {"BESSJ0", "asymptotisch", {8.5, 30.0, 1e3, 1e6}},
    {"BESSJ1", "asymptotisch", {8.5, 30.0, 1e3, 1e6}},
    {"BESSJ0", "gross", GrosseWinkel},
    {"BESSJ1", "gross", GrosseWinkel},
    {"AI", "links", {-3.0, -40.0, -1e3, -1e5}},
    {"AI", "weit links", {-3e5, -1e7, -1e9, -1e12}},
    // Series summed until a term is below 1e-4: a few terms near 0, some
    // hundred near the end of the domain.
    {"SI", "klein", {0.02, 0.2, 0.6, 0.95}},
    {"SI", "mittel", {1.5, 3.3, 6.2, 9.1}},
    {"SI", "gross", {18.4, 27.5, 38.2, 49.6}},
    {"CI", "klein", {0.02, 0.2, 0.6, 0.95}},
    {"CI", "mittel", {1.5, 3.3, 6.2, 9.1}},
    {"CI", "gross", {18.4, 27.5, 38.2, 49.6}},
    {"EI", "klein", {0.02, 0.2, 0.6, 0.95}},
    {"EI", "mittel", {1.5, 3.3, 6.2, 9.1}},
    {"EI", "gross", {21.3, 29.7, 34.1, 39.8}},
    // Reduction into [1, 2] one unit at a time.
    {"GAMMA", "links", {-240.5, -170.3, -99.7, -30.2}},
    {"GAMMA", "rechts", {12.5, 25.1, 34.7, 42.9}},
    {"BETA", "links", {-240.5, -170.3, -99.7, -30.2}},
    {"BETA", "rechts", {12.5, 25.1, 34.7, 40.9}},
    // Recurrence up to 20, from near 0 or from a reflected negative argument.
    {"DIGAMMA", "klein", {0.001, 0.02, 0.3, 0.9}},
    {"DIGAMMA", "gross", {20.5, 64.0, 250.0, 10000.0}},
    {"DIGAMMA", "negativ", {-0.5, -7.3, -19.6, -120.4}},
    // Both forms of the Airy pair between 2.09 and 8.32.
    {"AI", "mitte", {2.5, 4.1, 6.3, 8.2}},
    {"BI", "mitte", {2.5, 4.1, 6.3, 8.2}},
    {"EULERPHI", "klein", {12, 97, 250, 731}},
    {"EULERPHI", "gross", {5003, 7919, 9973, 10000}},
};

const formula::Funktion& FunktionNamens(std::string_view name) {
  return *std::find_if(formula::Funktionstabelle.begin(), formula::Funktionstabelle.end(),
                       [&](const formula::Funktion& f) { return f.name == name; });
}

std::vector<Messung> Messungen() {
  std::vector<Messung> messungen;
  messungen.reserve(formula::Funktionstabelle.size() + Strecken.size());
  for (const formula::Funktion& f : formula::Funktionstabelle) {
    messungen.push_back({std::string(f.name), &f, f.name == "EULERPHI" ? Phiargumente : Argumente});
  }
  for (const Strecke& s : Strecken) {
    messungen.push_back(
        {std::string(s.funktion) + " " + std::string(s.name), &FunktionNamens(s.funktion), s.argumente});
  }
  return messungen;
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
std::int64_t Schritte(const Messung& m) {
  formula::Auswertungskontext k = Kontext();
  std::int64_t summe = 0;
  for (const double v : m.argumente) {
    k.restarbeit = formula::Arbeitsgrenze;
    const std::int64_t gebucht = m.funktion->Aufwand(k, v);
    m.funktion->regel(k, v);
    summe += gebucht + k.Arbeitsaufwand();
  }
  return summe;
}

void Regel(benchmark::State& state, const Messung* m) {
  formula::Auswertungskontext k = Kontext();
  for (auto _ : state) {
    k.restarbeit = formula::Arbeitsgrenze;
    for (const double v : m->argumente) {
      benchmark::DoNotOptimize(m->funktion->regel(k, v));
    }
  }
  state.counters["ns/Schritt"] =
      benchmark::Counter(static_cast<double>(Schritte(*m)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Messung> messungen = Messungen();
  for (const Messung& m : messungen) {
    benchmark::RegisterBenchmark(m.name.c_str(), Regel, &m);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lumora::bench::Berichterstatter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<std::pair<double, std::string>> jeSchritt;
  for (const Messung& m : messungen) {
    const auto zeit = reporter.Zeit(m.name);
    if (!zeit) continue;
    jeSchritt.emplace_back(*zeit / static_cast<double>(Schritte(m)), m.name);
  }
  if (jeSchritt.empty()) return 0;
  std::sort(jeSchritt.begin(), jeSchritt.end());
  std::printf("\nCPU ns per booked step, quickest to slowest:\n");
  for (const auto& [ns, name] : jeSchritt) {
    std::printf("  %-16s %7.2f\n", name.c_str(), ns);
  }
  std::printf("Spread slowest / quickest per booked step, goal <= 2: %.2f (%s / %s)\n",
              jeSchritt.back().first / jeSchritt.front().first, jeSchritt.back().second.c_str(),
              jeSchritt.front().second.c_str());
  benchmark::Shutdown();
  return 0;
}
