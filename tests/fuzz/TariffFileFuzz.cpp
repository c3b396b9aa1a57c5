// A tariff file: any bytes give a slot that is loaded, missing or damaged, and every lookup
// gives a tax text or "no tariff", never a fault.
#include "canton/common/Tarif.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  fuzz::writeFile(QStringLiteral("Stv/XX/trfa15.txt"), bytes);
  fuzz::writeFile(QStringLiteral("Stv/XX/trfva15.txt"), bytes);
  canton::ModBerechnung t;
  t.TarifKanton = QStringLiteral("XX");
  t.TarifJahr = QStringLiteral("15");
  t.TarifPfad = fuzz::folder();
  t.TarifeLesen(false);
  if (t.slot(1).Zustand == canton::TarifZustand::Fehlt) std::abort();
  for (const double amount : {-1.0, 0.0, 150.0, 5000.0, 99999.5, 1e9, 1e12}) {
    const core::Currency betrag = core::Currency::fromDouble(amount);
    for (const int slot : {1, 2, 3, 4}) {
      (void)t.TarifSuchen(slot, betrag);
      (void)t.TarifBetrag(slot, betrag);
      (void)t.TarifSatz(slot, amount, 32);
    }
  }
  return 0;
}
