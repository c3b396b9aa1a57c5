// The position file and its readable source: any bytes give whole records only, and the
// records read from a file or compiled from a source come back the same through the other form.
#include "printing/PosSource.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  const std::vector<printing::PosRecord> records = printing::readPosRecords(bytes);
  if (records.size() != static_cast<std::size_t>(bytes.size() / printing::PosRecord::kSize)) std::abort();
  const printing::ParsedPosSource parsed = printing::parsePosSource(bytes);
  if (parsed.error && parsed.error->line < 1) std::abort();
  if (!parsed.error) {
    const std::vector<printing::PosRecord> again = printing::readPosRecords(printing::writePosRecords(parsed.records));
    if (again.size() != parsed.records.size()) std::abort();
    for (std::size_t i = 0; i < again.size(); ++i)
      if (again[i].X != parsed.records[i].X || again[i].PrintIt != parsed.records[i].PrintIt) std::abort();
  }
  return 0;
}
