// The Graubünden demo company printed to PDF through the form-drawing dialog on the data folder
// scripts/run prepares, wired as `scripts/run GR` wires it: PDF mode, the three PDF boxes
// cleared, "&OK". The return is filed as one checked PDF in the data folder's PDF folder, one
// page per printed page in run order, the data sheet first, every printed page stamped with
// today; the dialog lists the barcode row first, the securities supplement
// and the schedule and tax-computation rows.
#include "canton/gr/GrCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/DruckMitForm.h"
#include "printing/PageStates.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/GrDemoFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

class GrDemoPdfRun : public canton_tests::DemoPrintWiring<canton_tests::GrDemoFixture> {
 protected:
  void SetUp() override {
    DemoPrintWiring::SetUp();
    ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }

  int reports = 0;
};

TEST_F(GrDemoPdfRun, TheCompanyIsFiledAsOnePdfInRunOrderAndStampedToday) {
  QStringList groups;
  QStringList schedules;
  QStringList states;
  int stampedPages = 0;
  std::int16_t sheetCount = 0;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (const auto& row : dialog.model().table().Cells) groups << printing::CellText(row[printing::kFormKey]).trimmed();
    for (const auto& row : dialog.model().schedules().rows()) schedules << row.key;
    EXPECT_EQ(dialog.model().options().paper, 0);
    // The user ticks the main return's row: its pages and the data sheet.
    for (auto& row : dialog.model().table().Cells) {
      const QString group = printing::CellText(row[printing::kGroup]).trimmed();
      if (group != QLatin1String("GHS") && group != QLatin1String("BCA") && group != QLatin1String("WJV") && group != QLatin1String("W01"))
        continue;
      const QString letters = printing::CellText(row[printing::kPageLetters]);
      for (int j = 0; j < 4; ++j)
        row[static_cast<std::size_t>(printing::kMark1 + j)] = j < letters.size() && letters[j] != QLatin1Char('-') ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      dialog.grab().save(folder + QStringLiteral("/gr-druckmitform.png"));
    }
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.Command1(0).click();
    sheetCount = forms::printRun().gSheetCount;
    const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
    for (const auto& row : dialog.model().table().Cells) {
      const QString group = printing::CellText(row[printing::kGroup]).trimmed();
      states << group + QLatin1Char(' ') + printing::CellText(row[printing::kStateText]);
      if (printing::CellText(row[printing::kStateText]) != printed) continue;
      for (int j = 0; j < 4; ++j)
        if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)])) ++stampedPages;
    }
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);

  // The list: the data sheet first, the main return, the securities and their supplement.
  ASSERT_FALSE(groups.isEmpty());
  EXPECT_EQ(groups.first(), QStringLiteral("BCA BCA"));
  EXPECT_EQ(groups.at(1), QStringLiteral("GHS GHA"));
  EXPECT_TRUE(groups.contains(QStringLiteral("W01 WMA"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(groups.contains(QStringLiteral("W02 WMA")));
  EXPECT_TRUE(groups.contains(QStringLiteral("G2A G2A"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(schedules.contains(QStringLiteral("WJVWJAVN039"))) << schedules.join(QLatin1Char(',')).toStdString();
  ASSERT_FALSE(schedules.isEmpty());
  EXPECT_EQ(schedules.last(), QStringLiteral("STB"));

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/4J.pdf");
  ASSERT_TRUE(QFileInfo::exists(filed)) << states.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed}), 0);
  const int pages = output(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), filed}).trimmed().toInt();
  EXPECT_EQ(pages, stampedPages) << states.join(QLatin1Char(',')).toStdString();
  // The data sheet comes first; the build prints no foot line, so the numbers stay the run's.
  const QStringList texts = output(QStringLiteral("pdftotext"), {filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  ASSERT_GE(texts.size(), pages);
  EXPECT_TRUE(texts.first().contains(QStringLiteral("Datenblatt"))) << texts.first().left(200).toStdString();
  EXPECT_GT(sheetCount, 0);
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), filed,
                                                   folder + QStringLiteral("/gr-demo-pdf")});
  }
  const QString state = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  for (const char* page : {"A", "B", "C", "D"}) EXPECT_EQ(printing::ReadFormState(QStringLiteral("GHS"), QLatin1String(page)), state) << page;
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("WJV"), QStringLiteral("A")), state);
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("W01"), QStringLiteral("A")), state);
}

}  // namespace
