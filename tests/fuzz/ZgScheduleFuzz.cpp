// A Zug receivables schedule as it comes out of the form-data database, unscrambled: any text
// moves into the table of page A of the receivables form under the Zug rule (parts counted in
// 32 bits, cells beyond the page's counts skipped) without reading or writing outside the
// arrays; its parts are read with the 32-bit reader.
#include "canton/zg/ZgCantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleTransfer.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool ready = [] {
    core::gProjekt().setKanton(QStringLiteral("ZG"));
    core::setCantonLayer(std::make_unique<canton::zg::ZgCantonLayer>());
    core::cantonLayer().MakeTaxForms(QStringLiteral("WJV WJA"), QStringLiteral("F&orderungen"), 0);
    return true;
  }();
  (void)ready;
  const QString content = fuzz::text(data + 1, size - 1);
  for (std::int32_t n = 0; n <= 4; ++n) (void)core::POD166_long(content, n + data[0]);

  schedules::resetScheduleState();
  core::resetValueStore();
  const QString key = QStringLiteral("WJVWJAVA002");
  schedules::Aufstellung& schedule = schedules::scheduleState().gAufstellungen.Add(key);
  // The first byte picks the reserved note row and a cell beyond the page's counts.
  schedule.Data = core::cantonLayer().AufstellungFeldZiel(key) + (data[0] & 0x80 ? QStringLiteral("A099¦") : QString());
  schedule.Kalk = QStringLiteral("AVA002¦TVN015¦TVN016¦¦TVN017¦");
  schedule.MaxLength = QStringLiteral("60¦n¦n¦60¦n¦");
  schedule.Typ = data[0] & 0x40 ? QStringLiteral("¦¦1¦") : QString();
  schedule.IndexOfVD = 1;
  schedule.Inhalt = content;
  schedule.Changed = true;
  schedule.Gelesen = true;
  fuzz::answer([&key] { schedules::RecalcScheduleTotals(key, true, false); });
  return 0;
}
