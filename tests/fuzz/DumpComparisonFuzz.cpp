// The line comparison of two return dumps: any two files give the lines of the first that the
// second lacks, each numbered and taken from the first, never a fault.
#include "shell/InternalTestTools.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString input = fuzz::text(data, size);
  // The two files, split at the first form feed; each its lines as the comparison reads them.
  const qsizetype split = input.indexOf(QLatin1Char('\f'));
  const QStringList first = input.left(split < 0 ? input.size() : split).split(QStringLiteral("\r\n"));
  const QStringList second = split < 0 ? QStringList() : input.mid(split + 1).split(QStringLiteral("\r\n"));
  for (const auto& [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
    const QStringList lacking = shell::DumpUnterschiede(a, b);
    if (lacking.size() > 2 * a.size()) std::abort();
    for (const QString& line : lacking) {
      const qsizetype gap = line.indexOf(QStringLiteral("  "));
      if (gap < 0) std::abort();
      if (!line.startsWith(QStringLiteral("************  ")) && !a.contains(line.mid(gap + 2))) std::abort();
    }
  }
  return 0;
}
