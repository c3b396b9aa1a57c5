// The Zurich company window's holding print-out from the print run (the window itself is
// checked with every build's in EveryBuildCompanyWindowTest.cpp).
#include "canton/common/BerechnungsFensterDrucken.h"
#include "tests/canton/ZhComputationFixture.h"

namespace {

class ZhCompanyWindow : public canton_testing::ZhComputationWindow {};

TEST_F(ZhCompanyWindow, TheHoldingPrintOutFromThePrintRunShowsItsDeduction) {
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  canton::installBerechnungDrucken();
  const QStringList lines = printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  canton_testing::expectInOrder(lines, {"Holding-, Domizil- und Verwaltungsgesellschaften",
                                        "Beteiligungsabzug Gewinnsteuer: 100.000%", "Gewinnsteuer 8.0% 0.00 8.5% 10'489.00",
                                        "Kapitalsteuer 0.15‰ 150.00", "Steuerbelastung (Kanton/Bund) 343.00 10'489.00",
                                        "Steuerbelastung total 10'832.00"});
  EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Vorrauszahlungen")), -1);
  // The window the print run loaded is never closed by the user: nothing is saved.
  EXPECT_EQ(saves_->count, 0);
}

}  // namespace
