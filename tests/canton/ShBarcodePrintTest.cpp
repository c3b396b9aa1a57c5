// The Schaffhausen pre-print check through the real form-drawing dialog on the demo company:
// a return whose e-filing XML breaks the schema shows the findings in the report window, then
// asks whether to stop or says that it cannot be printed; nothing prints and nothing is stamped.
// A valid one prints its data sheet with the symbols, whose container a real reader decodes.
#include "canton/sh/ShBarcodeXml.h"
#include "clients/KundeInit.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Texts.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/PdfBarcodes.h"
#include "tools/demodata/DemoSchaffhausenReturn.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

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

// The container the symbols carry: tags of the return (the PID without its dots, the tax year,
// the versions) and the document, inflated, exactly as the check builds it.
TEST_F(ShBarcodePrint, AValidReturnPrintsItsDataSheetWithTheSymbolsOfTheDocument) {
  bool writeFile = false;
  ASSERT_EQ(canton::sh::CheckBarcodeData(false, writeFile, true), QString());
  const QByteArray document = forms::pageGlobals().gBarcodeData;
  forms::pageGlobals().gBarcodeData.clear();
  ASSERT_TRUE(clients::KundeInit(demodata::kRandenblickReturn, true));
  dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.Command1(0).click();
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_EQ(reports, 0) << "a valid return prints without a question";

  const QString pdf = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kRandenblickReturn);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  QTemporaryDir out;
  const canton_tests::Pdf417Series series = canton_tests::readPdf417Series(pdf, out.path() + QStringLiteral("/page"));
  ASSERT_FALSE(series.symbols.empty());
  QByteArray packed;
  for (const auto& [index, bytes] : series.symbols) packed += bytes;
  ASSERT_TRUE(packed.endsWith("\r\n"));
  packed.chop(2);
  const quint32 n = qFromBigEndian<quint32>(packed.constData() + 6);
  const QByteArray tags = packed.mid(10, n);
  EXPECT_TRUE(tags.contains("persid=928")) << tags.toStdString();
  EXPECT_TRUE(tags.contains("steuerjahr=2014"));
  EXPECT_TRUE(tags.contains(("version=" + core::gProjekt().Version + QLatin1Char(' ') + core::gProjekt().VersionForms()).toLatin1()));
  const QByteArray inflated = canton_tests::inflateZlib(packed.mid(10 + n));
  // The documents differ only in the moment they were made.
  const auto withoutTime = [](QByteArray xml) {
    const qsizetype at = xml.indexOf("<Erstellt>");
    return at < 0 ? xml : xml.remove(at, xml.indexOf("</Erstellt>") - at);
  };
  EXPECT_EQ(withoutTime(inflated), withoutTime(document));

  // The data sheet with its symbols, for the developer to look at.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    const auto page = std::find_if(series.perPage.begin(), series.perPage.end(), [](int count) { return count > 0; });
    ASSERT_NE(page, series.perPage.end());
    const QString number = QString::number(page - series.perPage.begin() + 1);
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                                   number, QStringLiteral("-l"), number, pdf, folder + QStringLiteral("/sh-data-sheet")});
  }
}

}  // namespace
