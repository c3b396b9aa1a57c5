// The binary page-description file: any bytes give the records before the first damaged one,
// and those records are written back to bytes that read as the same records.
#include "forms/MmfFile.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray file = fuzz::bytes(data, size);
  const forms::mmf::Records read = forms::mmf::readRecords(file);
  if (read.truncatedAt && (*read.truncatedAt < 0 || *read.truncatedAt > file.size())) std::abort();
  (void)forms::mmf::firstUnreadRecord(read.records);
  for (const forms::mmf::Record& record : read.records) (void)forms::mmf::endsReading(record.text);
  const forms::mmf::Records again = forms::mmf::readRecords(forms::mmf::writeRecords(read.records));
  if (again.truncatedAt || again.records != read.records) std::abort();
  return 0;
}
