#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The figures of the benchmark pairs: each operation of ours (`Pair_<Name>_Ours`) beside its
// raw baseline (`Pair_<Name>_Baseline`), both measured in the same run, and their ratio.
namespace bench {

// A measured time in seconds per iteration, for one side of one pair at one argument.
struct PairSample {
  std::string name;  // <Name>
  std::string args;  // "" or the benchmark's arguments, "10000"
  bool ours = false;
  double seconds = 0;
};

// Splits a benchmark's function name into its pair name and side; nothing for other benchmarks.
std::optional<PairSample> pairSide(const std::string& functionName);

// The targets file: one line `<Name><TAB><target ratio>`; blank lines and lines starting
// with "#" are skipped.
std::map<std::string, double> readTargets(const std::string& path);

// The table `name  ours  baseline  ratio  target`, a "*" after every ratio above its target,
// then one growth line for every pair measured at more than one argument.
std::string pairTable(const std::vector<PairSample>& samples, const std::map<std::string, double>& targets);

}  // namespace bench
