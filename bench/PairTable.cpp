/*
 * Joins benchmark samples into a text table of pairs with their ratios. pairSide takes a function
 * name apart and leaves args and seconds for the caller to fill in; pairTable then groups such
 * samples by name and argument and sets them against the ratios from readTargets. A side or target
 * that is absent shows as "-" and doesn't stop the table.
 */
#include "bench/PairTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

// Either side may be absent, which an empty optional keeps apart from a measured zero.
struct Pair {
  std::optional<double> ours;
  std::optional<double> baseline;
};

// Takes the largest unit that leaves at least 1, down to nanoseconds: 0.0025 gives "2.50 ms" and
// 0.00000004 gives "40 ns".
std::string formatTime(std::optional<double> seconds) {
  if (!seconds) return "-";
  char text[32];
  const double s = *seconds;
  if (s >= 1) std::snprintf(text, sizeof text, "%.2f s", s);
  else if (s >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", s * 1e3);
  else if (s >= 1e-6) std::snprintf(text, sizeof text, "%.2f us", s * 1e6);
  else std::snprintf(text, sizeof text, "%.0f ns", s * 1e9);
  return text;
}

// Yields nothing when a side is absent or the baseline is not positive, which also rules out a
// division by zero.
std::optional<double> ratioOf(const Pair& pair) {
  if (!pair.ours || !pair.baseline || *pair.baseline <= 0) return std::nullopt;
  return *pair.ours / *pair.baseline;
}

std::string formatRatio(std::optional<double> ratio) {
  if (!ratio) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", *ratio);
  return text;
}

// Arguments in their numeric order where they are numbers ("1000" before "10000").
bool argsBefore(const std::string& a, const std::string& b) {
  // Without leading zeros the shorter number is the smaller one, and at equal length text order is
  // numeric order. A plain text comparison would put "1000" before "200".
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::string line(const std::string& name, const std::string& ours, const std::string& baseline,
                 const std::string& ratio, const std::string& target) {
  char text[256];
  std::snprintf(text, sizeof text, "%-28s %12s %12s %7s %7s\n", name.c_str(), ours.c_str(), baseline.c_str(),
                ratio.c_str(), target.c_str());
  return text;
}

}  // namespace

std::optional<PairSample> pairSide(const std::string& functionName) {
  static const std::string prefix = "Pair_";
  if (functionName.rfind(prefix, 0) != 0) return std::nullopt;
  for (const auto& [suffix, ours] : {std::pair<std::string, bool>{"_Ours", true}, {"_Baseline", false}}) {
    // Demands at least one character between prefix and suffix, so "Pair__Ours" is refused, and
    // keeps the subtractions below from wrapping around.
    if (functionName.size() <= prefix.size() + suffix.size()) continue;
    if (functionName.compare(functionName.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    PairSample sample;
    sample.name = functionName.substr(prefix.size(), functionName.size() - prefix.size() - suffix.size());
    sample.ours = ours;
    return sample;
  }
  return std::nullopt;
}

std::map<std::string, double> readTargets(const std::string& path) {
  std::map<std::string, double> targets;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    const auto tab = text.find('\t');
    if (tab == std::string::npos) continue;
    try {
      // The right side of an assignment is evaluated first since C++17, so when stod throws, no
      // zero entry is left behind for the name. A repeated name takes its last value.
      targets[text.substr(0, tab)] = std::stod(text.substr(tab + 1));
    } catch (const std::exception&) {
      // A line without a number sets no target; its pair shows "-".
    }
  }
  return targets;
}

std::string pairTable(const std::vector<PairSample>& samples, const std::map<std::string, double>& targets) {
  // name -> args -> pair, names in the order they were first measured.
  std::vector<std::string> names;
  std::map<std::string, std::map<std::string, Pair>> pairs;
  for (const PairSample& sample : samples) {
    // Has to be asked before the next line, which creates the entry.
    if (!pairs.count(sample.name)) names.push_back(sample.name);
    // A second sample for the same name, arguments and side replaces the first.
    Pair& pair = pairs[sample.name][sample.args];
    (sample.ours ? pair.ours : pair.baseline) = sample.seconds;
  }

  std::ostringstream out;
  out << line("name", "ours", "baseline", "ratio", "target");
  bool anyAbove = false;
  std::vector<std::string> growth;
  for (const std::string& name : names) {
    const auto target = targets.find(name);
    std::vector<std::string> args;
    for (const auto& [arg, pair] : pairs[name]) args.push_back(arg);
    std::sort(args.begin(), args.end(), argsBefore);
    std::string growthLine = name + " growth:";
    for (const std::string& arg : args) {
      const Pair& pair = pairs[name][arg];
      const auto ratio = ratioOf(pair);
      std::string ratioText = formatRatio(ratio);
      std::string targetText = "-";
      if (target != targets.end()) {
        targetText = formatRatio(target->second);
        // Compares the unrounded values, and a ratio equal to its target gets no star. A ratio of
        // 1.204 against 1.2 therefore prints "1.20*" beside "1.20".
        if (ratio && *ratio > target->second) {
          ratioText += "*";
          anyAbove = true;
        }
      }
      out << line(arg.empty() ? name : name + "/" + arg, formatTime(pair.ours), formatTime(pair.baseline), ratioText,
                  targetText);
      growthLine += " " + (arg.empty() ? std::string("-") : arg) + " " + formatRatio(ratio);
    }
    if (args.size() > 1) growth.push_back(growthLine);
  }
  if (anyAbove) out << "* above its target\n";
  for (const std::string& text : growth) out << text << "\n";
  return out.str();
}

}  // namespace bench
