// The table of case officers, whatever its bytes: it reads, or names the line that does not;
// every row it reads has a name and a phone and is found by its name.
#include "canton/zg/ZgCaseOfficers.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const canton::zg::CaseOfficerTable table = canton::zg::parseCaseOfficers(fuzz::bytes(data, size));
  if (!table.error.isEmpty() && !table.rows.empty()) std::abort();
  for (const canton::zg::CaseOfficer& row : table.rows) {
    if (row.name.isEmpty() || row.phone.isEmpty() || row.name.contains(QLatin1Char('\t'))) std::abort();
    if (canton::zg::phoneOf(table.rows, QLatin1Char(' ') + row.name + QLatin1Char(' ')).isEmpty()) std::abort();
  }
  return 0;
}
