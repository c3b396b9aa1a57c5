#include "bench/PairTable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>

#include <unistd.h>

namespace {

// Shows every run as the console reporter does and keeps the medians of the pairs (the single
// run where a benchmark is run once).
class PairReporter : public benchmark::ConsoleReporter {
 public:
  PairReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      auto sample = bench::pairSide(run.run_name.function_name);
      if (!sample) continue;
      sample->args = run.run_name.args;
      sample->seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      samples.push_back(*sample);
    }
  }

  std::vector<bench::PairSample> samples;
};

}  // namespace

// The benchmarks run headless in one application object, which the start-up and drawing
// benchmarks need.
int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (!reporter.samples.empty())
    std::cout << "\n" << bench::pairTable(reporter.samples, bench::readTargets(FISKARO_BENCH_TARGETS)) << std::flush;
  return 0;
}
