// The Schaffhausen pre-print check through the real form-drawing dialog on the demo company:
// a return whose e-filing XML breaks the schema shows the findings in the report window, then
// asks whether to stop or says that it cannot be printed; nothing prints and nothing is stamped.
#include "clients/KundeInit.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tools/demodata/DemoSchaffhausenReturn.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ShBarcodePrint : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  ShBarcodePrint() : DemoPrintWiring("SH") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kRandenblickReturn, true));
  }
  void reportShown(printing::BerichtForm& report) override {
    const printing::ReportDocument& document = report.VSPrinter1();
    for (std::int32_t page = 0; page < document.PageCount(); ++page) reportLines << document.pageTexts(page);
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(900, 700);
      EXPECT_TRUE(report.grab().save(folder + QStringLiteral("/sh-barcode-findings.png")));
    }
    ++reports;
  }
  static QString state(const char* letter, const char* group) {
    const auto stored = core::ReadRecForm(QLatin1String(letter), QLatin1String(group), QStringLiteral("ZUSTAND"));
    return stored.ok() ? stored.value() : QString();
  }

  int reports = 0;
  QStringList reportLines;
};

// With the copy watermark the user is asked whether to stop, and "yes" stops; without it the
// user is told that the return cannot be printed. Either way nothing prints or is stamped.
TEST_F(ShBarcodePrint, AnInvalidReturnShowsItsFindingsAndPrintsNothing) {
  const QString question = core::GetSprachText(QStringLiteral("Wollen Sie den Ausdruck abbrechen?"));
  const QString refusal = core::GetSprachText(QStringLiteral("Die Steuererklärung kann nicht ausgedruckt werden"));
  dialogs().onMsgBox = [this, question](const auto& box) { dialogs().msgBoxAnswers.push_front(box.text == question ? 6 : 1); };
  const QString before = state("A", "GHS");
  const QString pdf = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kRandenblickReturn);
  for (const bool watermark : {true, false}) {
    SCOPED_TRACE(watermark ? "copy watermark" : "no watermark");
    ASSERT_TRUE(clients::KundeInit(demodata::kRandenblickReturn, true));
    // The company's name, which the schema requires, emptied on purpose.
    core::gFelder().Item(QStringLiteral("NameSt")).Wert = QString();
    reports = 0;
    reportLines.clear();
    dialogs().msgBoxes.clear();
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      dialog.chkWatermarkCOPY().setChecked(watermark);
      dialog.Command1(0).click();
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    ASSERT_EQ(look.shown(), 1);

    EXPECT_EQ(reports, 1);
    const QString findings = reportLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(findings.contains(core::GetSprachText(QStringLiteral("Barcodeunvollständig")))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("Firma"))) << findings.toStdString();
    QStringList shown;
    for (const auto& box : dialogs().msgBoxes) shown << box.text;
    EXPECT_EQ(shown.count(question), watermark ? 1 : 0) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown.count(refusal), watermark ? 0 : 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_TRUE(clients::KundeInit(demodata::kRandenblickReturn, true));
    EXPECT_EQ(state("A", "GHS"), before) << "nothing is stamped printed";
    EXPECT_FALSE(state("A", "BCA").startsWith(QStringLiteral("G ")));
  }
}

}  // namespace
