// The Graubünden company window printed by the print run, read back from its PDF (the window's
// own print-out is checked with every build's in EveryBuildCompanyWindowTest.cpp).
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "tests/canton/CompanyPrintFixture.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/canton/SheetDoubles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton_testing::recordText;

// Runs the shared company print set-up with the Graubünden computation. A test hands over a record
// and passes its print call to printed().
class CompanyPrint : public canton_testing::CompanyPrintFixture<canton_testing::GrisonsFixture, canton::gr::GrFirmenBerechnung> {
 protected:
  CompanyPrint() : CompanyPrintFixture("Treuhand Muster AG") {}
  void SetUp() override {
    CompanyPrintFixture::SetUp();
    setFlags({.Kapital = true});
  }

  QStringList printed(const std::function<void()>& drucken) {
    return canton_testing::printout(dir() + QStringLiteral("firma.pdf"), drucken).lines;
  }
};

}  // namespace

TEST_F(CompanyPrint, ThePrintRunPrintsTheCompanyWindow) {
  // Installed before the print call below; CompanyPrintFixture::TearDown clears the print run
  // again with setBerechnungDrucken(nullptr).
  canton::installBerechnungDrucken();
  // Nothing is typed into a window here, so the amounts have to be in the main return's record
  // before the print run starts.
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), recordText({"1000000", "1000000", "", "2000000", "2000000"}));
  const QStringList lines =
      printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  // 5.5% of the record's 1'000'000 is 55'000.00; name, rate and amount must stand together on one
  // line, and a failure shows the lines read.
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Gewinnsteuer 5.5% 55'000.00")), 0) << canton_testing::shown(lines);
}

