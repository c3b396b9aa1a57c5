// The readable page source: any bytes give records or a line error, and records written as
// a source read back as the same records.
#include "forms/MmfSource.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const forms::mmf::ParsedSource parsed = forms::mmf::parseSource(fuzz::bytes(data, size));
  if (parsed.error) {
    if (!parsed.records.empty() || parsed.error->line < 1) std::abort();
    return 0;
  }
  const forms::mmf::ParsedSource again = forms::mmf::parseSource(forms::mmf::writeSource(parsed.records));
  if (again.error || again.records != parsed.records) std::abort();
  return 0;
}
