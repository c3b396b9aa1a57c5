// The value string of a stored page row, as it comes out of the form-data database: any text
// fills the page arrays within their ranges.
#include "core/ValueArrays.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the page row and whether the header-less counts are large.
  const auto page = static_cast<std::int16_t>(data[0] % 6);
  const bool large = data[0] & 0x80;
  const QString stored = fuzz::text(data + 1, size - 1);
  core::ValueCounts counts;
  if (large) counts = {700, 400, 100, 600, core::kAnzFPF};
  else counts = {5, 5, 2, 2, core::kAnzFPF};
  core::resetValueStore();
  fuzz::answer([&] {
    core::Parse(stored, QString(QChar(0xFF)), page, counts, core::valueArrays(false));
  });
  fuzz::answer([&] {
    core::Parse(stored, QStringLiteral("\xFF\t"), page, counts, core::valueArrays(true));
  });
  return 0;
}
