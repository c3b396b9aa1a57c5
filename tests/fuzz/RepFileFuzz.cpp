// The distribution constants of REP_yy.TXT: any bytes give a whole number for any key, never a
// fault.
#include "clients/TariffChoice.h"
#include "core/Projekt.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <cstdlib>

// Uses the same bytes twice, as the constants file and, up to the first "|" of a line taken from
// them, as a key, so a key can match a row of its own file.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  fuzz::writeFile(QStringLiteral("REP_15.TXT"), fuzz::bytes(data, size));
  fuzz::Lines lines(fuzz::text(data, size));
  const QString key = lines.take().section(QLatin1Char('|'), 0, 0);
  for (const QString& k : {key, QStringLiteral("GE")}) {
    for (const bool labelled : {false, true}) {
      bool ok = false;
      // toLongLong clears ok for empty text, a fraction or a value beyond 64 bits, so each of
      // these aborts.
      clients::RepartitionsWert(k, labelled).toLongLong(&ok);
      if (!ok) std::abort();
    }
  }
  return 0;
}
