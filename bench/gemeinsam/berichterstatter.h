// SPDX-License-Identifier: GPL-3.0-or-later
// The one reporter of our benchmarks: shows the runs as usual and keeps each
// benchmark's CPU time per iteration (on a shared machine the wall-clock time
// also counts other processes' turns): the quickest repetition, as the others
// were disturbed, or the median when only aggregates are reported. The
// programs print their ratios and goals from it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumora::bench {

class Berichterstatter : public benchmark::ConsoleReporter {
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

  // The CPU time per iteration of the benchmark registered under `name`.
  std::optional<double> Zeit(const std::string& name) const {
    if (const auto t = schnellste_.find(name); t != schnellste_.end()) return t->second;
    if (const auto t = median_.find(name); t != median_.end()) return t->second;
    return std::nullopt;
  }

 private:
  std::map<std::string, double> schnellste_;
  std::map<std::string, double> median_;
};

}  // namespace lumora::bench
