// The print-out of the Graubünden company window, printed to PDF and read back with pdftotext:
// its rows in order and the deduction rows only with deductions.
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

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton_testing::recordText;

class CompanyPrint : public canton_testing::CompanyPrintFixture<canton_testing::GrisonsFixture, canton::gr::GrFirmenBerechnung> {
 protected:
  CompanyPrint() : CompanyPrintFixture("Treuhand Muster AG") {}
  void SetUp() override {
    CompanyPrintFixture::SetUp();
    setFlags({.Kapital = true});
  }

  std::unique_ptr<canton::frmBerechnung> window(const char* deduction = "") {
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"),
                             recordText({"1000000", "1000000", "", "2000000", "2000000", deduction, deduction}));
    auto w = std::make_unique<canton::frmBerechnung>();
    w->Form_Load();
    return w;
  }

  QStringList printed(const std::function<void()>& drucken) {
    return canton_testing::printout(dir() + QStringLiteral("firma.pdf"), drucken).lines;
  }
};

}  // namespace

TEST_F(CompanyPrint, TheRowsInTheirOrder) {
  auto w = window();
  w->txt[10]->setText(QStringLiteral("Alpina Holz AG"));
  bool wentOut = false;
  const QStringList lines = printed([&] { wentOut = w->Drucken(true); });
  EXPECT_TRUE(wentOut);
  canton_testing::expectInOrder(lines, {
      QStringLiteral("Steuerberechnung 2014 Kanton GR"),
      QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
      QStringLiteral("Treuhand Muster AG"),
      QStringLiteral("Alpina Holz AG"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 1'000'000 1'000'000"),
      QStringLiteral("Gewinnsteuer 5.5% 55'000.00 8.5% 85'000.00"),
      QStringLiteral("Steuerbares Kapital 2'000'000"),
      QStringLiteral("Satzbestimmendes Kapital 2'000'000"),
      QStringLiteral("Kapitalsteuer 2.3‰ 4'600.00"),
      QStringLiteral("Einfache Staatssteuer 59'600.00"),
      QStringLiteral("Staatssteuer (100.0%) 59'600.00"),
      // The caption wraps in its column.
      QStringLiteral("Interkommunaler Finanzausgleich 59'004.00"),
      QStringLiteral("(99.0%)"),
      QStringLiteral("Kultussteuer (10.5%) 6'258.00"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 124'862.00 85'000.00"),
      QStringLiteral("Steuerbelastung Bund 85'000.00"),
      QStringLiteral("Steuerbelastung total 209'862.00"),
      QStringLiteral("Provisorische Rechnung unter Vorbehalt"),
  });
  EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug")), -1);
}

TEST_F(CompanyPrint, DeductionsAndTheHoldingTitle) {
  auto w = window("10");
  w->SSCheck1->setChecked(true);
  w->Kalk();
  const QStringList lines = printed([&] { w->Drucken(true); });
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")), 0) << canton_testing::shown(lines);
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug Gewinnsteuer: 10.000% 10.000%")), 0) << canton_testing::shown(lines);
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Kapitalsteuer 0.05‰ 300.00")), 0) << canton_testing::shown(lines);
}

TEST_F(CompanyPrint, ThePrintRunPrintsTheCompanyWindow) {
  canton::installBerechnungDrucken();
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), recordText({"1000000", "1000000", "", "2000000", "2000000"}));
  const QStringList lines =
      printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Gewinnsteuer 5.5% 55'000.00")), 0) << canton_testing::shown(lines);
}

