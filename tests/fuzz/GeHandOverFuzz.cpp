// The securities and debts writers over any stored list content: the rows come from the
// schedules' contents, which were read from the form-data database.
#include "canton/ge/GeCantonLayer.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static canton::ge::GeCantonLayer layer;
  const QString content = fuzz::text(data, size);
  schedules::resetScheduleState();
  schedules::Aufstellungen& lists = schedules::scheduleState().gAufstellungen;
  for (const char* key : {"WJVWJAVN065", "WJVWJAVN105", "WJVWJAVN145", "SJVSJAVA062"})
    lists.Add(QLatin1String(key)).Inhalt = content;
  core::ValueArrays& pages = core::valueStore().pages;
  for (int cell : {3, 4, 5, 6}) pages.VD(0, cell) = QStringLiteral("1");
  core::gTaxForm().curName.clear();
  fuzz::answer([] { layer.KantonWriteUebergabe(QStringLiteral("WJ")); });
  fuzz::answer([] { layer.KantonWriteUebergabe(QStringLiteral("SJ")); });
  return 0;
}
