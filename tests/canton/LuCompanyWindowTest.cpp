// The Lucerne company window's holding print-out from the print run, with its deductions, real
// estate and prepayments (the window itself is checked with every build's in
// EveryBuildCompanyWindowTest.cpp).
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "tests/canton/LuComputationFixture.h"

namespace {

class LuCompanyWindow : public canton_testing::LuComputationWindow {
 protected:
  void SetUp() override {
    LuComputationWindow::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::lu::LuFirmenBerechnung>());
  }
};

TEST_F(LuCompanyWindow, TheHoldingPrintOutWithDeductionsRealEstateAndPrepaymentsFromThePrintRun) {
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  core::gFelder().Item(QStringLiteral("Wertschriften")).Wert = core::Variant(QStringLiteral("20000000"));
  core::gFelder().Item(QStringLiteral("WerteStbGE")).Wert = core::Variant(QStringLiteral("1000ÿ2000ÿ"));
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), QStringLiteral("20ÿ20ÿ175000ÿ1200000ÿ175000ÿ10ÿ"));
  canton::installBerechnungDrucken();
  const QStringList lines = printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  inOrder(lines, {"Holding-, Domizil- und Verwaltungsgesellschaften", "Beteiligungsabzug Gewinnsteuer: 20.000% 20.000%",
                  "Beteiligungsabzug Kapitalsteuer: 10.000%", "Gewinnsteuer 1.5% 0.00 8.5% 11'900.00",
                  "Kapitalsteuer 0.01‰ 500.00", "Einfache Staatssteuer Gewinn 0.00",
                  "Total Staats-und Gemeindesteuer 500.00", "Steuerwert Grundstücke 20'000'000",
                  "Minimalsteuer auf Grundstücken 1‰ 20'000.00", "Vorrauszahlungen (Kanton/DBSt) 1'000.00 2'000.00",
                  "Steuerbelastung (Kanton/Bund) 19'000.00 9'900.00", "Steuerbelastung total 28'900.00"});
  // The window the print run loaded is never closed by the user: nothing is saved.
  EXPECT_EQ(saves_->count, 0);
}

}  // namespace
