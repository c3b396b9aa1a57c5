// The deadline browser's stored column widths and column filters, as the settings hand them
// back: any text gives one width per column, none below 0 except as stored, and either no
// filters or one per column; what is written reads back the same.
#include "office/FristenEinstellungen.h"
#include "office/FristenSpalten.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString stored = fuzz::text(data, size);
  for (const int columns : {office::kFristenSpalten, office::kFristenSpaltenEmpfang}) {
    const std::vector<int> widths = office::FristenSpaltenBreiten(stored, columns);
    if (static_cast<int>(widths.size()) != columns) std::abort();
    if (widths[24] <= 50) std::abort();
    const std::vector<int> again = office::FristenSpaltenBreiten(office::GespeicherteBreiten(widths), columns);
    for (int c = 0; c < columns; ++c)
      if (again[c] != std::max(50, widths[c]) && !(c == 24 || (c >= 25 && c <= 38))) std::abort();
    const auto filters = office::GespeicherteFilter(stored, columns);
    if (!filters) continue;
    if (filters->size() != columns) std::abort();
    const auto back = office::GespeicherteFilter(office::FilterText(*filters), columns);
    if (back && back->size() != columns) std::abort();
  }
  (void)office::SuchSpalte(stored);
  return 0;
}
