// The DA-1 tariff file of Zurich: any bytes give a rate that is empty or a number, never a fault.
#include "clients/Kunde.h"
#include "clients/TariffChoice.h"
#include "core/Projekt.h"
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
  fuzz::writeFile(QStringLiteral("Stv/DB/TrfDA1a15.txt"), fuzz::bytes(data, size));
  clients::gKunde().Kanton = QStringLiteral("ZH");
  for (const char* income : {"0", "50000", "1e9", "-5"}) {
    clients::SetRechenWert(16, 32, QLatin1String(income));
    const QString rate = clients::fnTarifDA1();
    bool ok = rate.isEmpty();
    if (!ok) rate.toDouble(&ok);
    if (!ok) std::abort();
  }
  return 0;
}
