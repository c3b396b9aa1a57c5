// A schedule content as it comes out of the form-data database, unscrambled: any text pads,
// splits into cells and moves into its page's table (the save that follows has no database
// and answers with its error) without reading or writing outside the arrays.
#include "core/ValueStore.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the cells a line is padded to, the reserved block and the layout's
  // page index of the last cell (one outside the arrays).
  const int pad = data[0] % 12;
  const bool typeFlag = data[0] & 0x40;
  const QString content = schedules::PadScheduleCells(fuzz::text(data + 1, size - 1), pad);
  const schedules::ScheduleContent parsed = schedules::ScheduleContent::parse(content);
  for (int k = 0; k <= parsed.lines.size() + 1; ++k)
    for (int c = 0; c <= pad + 1; ++c) (void)parsed.cell(k, c);

  schedules::resetScheduleState();
  core::resetValueStore();
  schedules::Aufstellung& schedule = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX000"));
  schedule.Data = QStringLiteral("3¦3¦%1¦A002¦N050¦D010¦A003¦N060¦R005¦A004¦N070¦N999_%2¦").arg(typeFlag ? 1 : 0).arg(data[0] >> 7 ? 9 : 1);
  schedule.Kalk = QStringLiteral("A_A002¦T_N050¦T_D010_3¦");
  schedule.MaxLength = QStringLiteral("¦12¦12.2¦");
  schedule.Typ = typeFlag ? QStringLiteral("A¦¦1¦") : QString();
  schedule.IndexOfVD = 20;
  schedule.Inhalt = content;
  schedule.Changed = true;
  schedule.Gelesen = true;
  fuzz::answer([] { schedules::RecalcScheduleTotals(QStringLiteral("TRLTRAVX000"), true, false); });
  return 0;
}
