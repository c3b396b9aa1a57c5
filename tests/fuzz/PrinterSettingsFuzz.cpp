// The printer settings read from outside: calibration numbers from the settings and the
// paper feeds a print server lists.
#include "forms/DecimalValue.h"
#include "platform/CupsPrinter.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::text(data, size);
  (void)forms::DecimalValue(text);
  std::vector<std::pair<std::string, QString>> feeds;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    feeds.emplace_back(line.left(tab).toStdString(), tab < 0 ? line : line.mid(tab + 1));
  }
  const std::vector<platform::CupsSlot> offered = platform::cupsSlots(feeds);
  platform::JobSettings job;
  for (const platform::CupsSlot& slot : offered) {
    job.paperBin = slot.bin.number;
    if (platform::cupsJobOptions(job, offered).binMissing) __builtin_trap();
  }
  return 0;
}
