// The conversion file of the rate-determining income sheet: any bytes build a sheet or report
// the file, and the sheet computes, never a fault.
#include "core/Felder.h"
#include "core/Projekt.h"
#include "schedules/IncomeSheet.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  if (core::gFelder().Count() == 0) {
    core::gFelder().Add(QStringLiteral("SteuerpflVonSt"), QStringLiteral("01.01.2014"));
    core::gFelder().Add(QStringLiteral("SteuerpflBisSt"), QStringLiteral("30.06.2014"));
  }
  const QByteArray bytes = fuzz::bytes(data, size);
  for (const char* kind : {"A", "B"}) {
    schedules::ScheduleGridModel grid;
    if (schedules::SatzbestimmendAusDaten(bytes, QLatin1String(kind), QStringLiteral("fuzz.xml"), grid)) {
      if (grid.Cols() != 7 || grid.Rows() < 5) std::abort();
      fuzz::answer([&] { schedules::SatzbestimmendBerechnen(grid); });
    }
  }
  return 0;
}
