// The carry-over of a schedule over any old content, column mask and column order: the first
// line is the mask, the second the order, the third the new and old column counts, the rest
// the old content. The count it keeps is the number of rows it keeps.
#include "tests/fuzz/FuzzInput.h"
#include "transfer/ScheduleCarryOver.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList lines = fuzz::text(data, size).split(QLatin1Char('\n'));
  while (lines.size() < 4) lines << QString();
  const QStringList counts = lines.at(2).split(QLatin1Char(' '));
  const int newColumns = counts.value(0).toInt() % 64;
  const int oldColumns = counts.value(1).toInt() % 64;
  const QString content = lines.mid(3).join(QLatin1Char('\n'));
  const transfer::CarriedSchedule carried =
      transfer::TransformSchedule(content, lines.at(0), lines.at(1), newColumns, oldColumns);
  if (carried.count != carried.rows.count(QChar(0x00A6))) std::abort();
  return 0;
}
