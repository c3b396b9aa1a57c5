// The print-out of the Solothurn company window, printed to PDF and read back with pdftotext:
// its rows in order and the deduction row only with a deduction.
#include "tests/canton/CompanyPrintFixture.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/SolothurnFixture.h"

#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SoCompanyPrint : public canton_testing::CompanyPrintFixture<canton_testing::SolothurnFixture, canton::so::SoFirmenBerechnung> {
 protected:
  SoCompanyPrint() : CompanyPrintFixture("Treuhand Aare") {}
  // Stores the record the window takes its figures from, so it has to run before the window loads.
  // Both places marked %1 receive the same text, which gives the state and the federal deduction
  // one value.
  static void handOver(const char* deduction) {
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"),
                             QStringLiteral("%1ÿ%1ÿ200000ÿ200000ÿ200000ÿ1000000ÿ").arg(QLatin1String(deduction)));
  }

  // Runs the given print action into a PDF in the test's folder and returns the text lines read
  // back from it.
  QStringList printed(const std::function<void()>& drucken) {
    return canton_testing::printout(dir() + QStringLiteral("so-firma.pdf"), drucken).lines;
  }
};

TEST_F(SoCompanyPrint, TheRowsInTheirOrder) {
  handOver("0.000");
  canton::frmBerechnung w;
  w.Form_Load();
  w.txt[10]->setText(QStringLiteral("Aarefeld AG"));
  bool wentOut = false;
  // The action's own result is caught in the lambda, since printed() returns just the lines.
  const QStringList lines = printed([&] { wentOut = w.Drucken(true); });
  EXPECT_TRUE(wentOut);
  // The totals here hold no municipal tax: 14'040 + 1'350 = 15'390 for the canton, and with the
  // federal 17'000 the burden is 32'390.
  canton_testing::expectInOrder(lines, {
      QStringLiteral("Steuerberechnung 2014 Kanton SO"),
      QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
      QStringLiteral("Treuhand Aare"),
      QStringLiteral("Aarefeld AG"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 200'000 200'000"),
      QStringLiteral("Satzbestimmender Reingewinn 200'000"),
      QStringLiteral("Gewinnsteuer 6.75% 13'500.00 8.5% 17'000.00"),
      QStringLiteral("Steuerbares Kapital 1'000'000"),
      QStringLiteral("Kapitalsteuer 0.8‰ 800.00"),
      QStringLiteral("Einfache Staatssteuer 13'500.00"),
      QStringLiteral("Staatssteuer (104.0%) 14'040.00"),
      QStringLiteral("Finanzausgleich (10.0%) 1'350.00"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 15'390.00 17'000.00"),
      QStringLiteral("Steuerbelastung Bund 17'000.00"),
      QStringLiteral("Steuerbelastung total 32'390.00"),
      QStringLiteral("Provisorische Rechnung unter Vorbehalt"),
  });
  // findLine gives -1 when no line matches; a deduction of 0.000 must not print its row.
  EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug")), -1);
}

TEST_F(SoCompanyPrint, TheDeductionRowAndThePrintRunsRow) {
  handOver("10");
  // The print run below is asked for the window by its identifier and gets no window object from
  // the test, so the canton's printing has to be installed first.
  canton::installBerechnungDrucken();
  const QStringList lines =
      printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug Gewinnsteuer: 10.000% 10.000%")), 0) << canton_testing::shown(lines);
  // 10 % off the tax of 13'500 leaves 12'150, while the printed rate stays at 6.75 %.
  EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Gewinnsteuer 6.75% 12'150.00")), 0) << canton_testing::shown(lines);
}

}  // namespace
