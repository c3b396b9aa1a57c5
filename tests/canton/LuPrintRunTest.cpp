// The Lucerne demo company printed to PDF through the form-drawing dialog, wired as
// `scripts/run LU` wires it: the main return's pages A to D, then its schedules once, after
// page D; a marked real-estate list stamped with the date and printing no sheet; the
// supplementary sheets without the report's "Seite" footer.
#include "canton/lu/LuCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleState.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSchedules.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

const QChar kBar(0x00A6);

class LuPrintRun : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  LuPrintRun() : DemoPrintWiring("LU") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    // The schedules' printing, as the build's start installs it.
    previous_ = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
    core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
    // Two schedules of the main return with lines, one of them kept as a real-estate list.
    demodata::storeDemoSchedule("GHSGHAVA017", 1, {QStringLiteral("Filiale Kriens"), QStringLiteral("Lager Root")},
                                demodata::kReusstalReturn, core::cantonLayer());
    demodata::storeDemoSchedule("GHSGHCVA006", 3, {QStringLiteral("Werkhof Emmen\t1200\t")}, demodata::kReusstalReturn,
                                core::cantonLayer());
    ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  }
  void TearDown() override {
    schedules::setSchedulePrinting(std::move(previous_));
    DemoPrintWiring::TearDown();
  }

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

TEST_F(LuPrintRun, TheMainReturnsSchedulesFollowPageDAndTheRealEstateListIsOnlyStamped) {
  // The Lucerne definitions hold no real-estate list: the reserves list plays one here.
  schedules::Aufstellung* realEstate = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("GHSGHCVA006"));
  ASSERT_NE(realEstate, nullptr);
  realEstate->Typ = QStringLiteral("L") + kBar;
  QStringList listed;
  QStringList stamped;
  QString realEstateState;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    // The user ticks pages A to D of the main return and both schedules.
    for (auto& row : dialog.model().table().Cells) {
      const bool main = printing::CellText(row[printing::kGroup]).trimmed() == QLatin1String("GHS");
      for (int j = 0; j < 4; ++j) row[static_cast<std::size_t>(printing::kMark1 + j)] = main ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
    auto& rows = dialog.model().schedules().rows();
    for (const auto& row : rows) listed << row.key;
    for (const char* key : {"GHSGHAVA017", "GHSGHCVA006"})
      if (!listed.contains(QLatin1String(key))) dialog.model().schedules().add({QLatin1String(key), QLatin1String(key), {}, {}, false});
    for (auto& row : dialog.model().schedules().rows())
      row.mark = row.key == QLatin1String("GHSGHAVA017") || row.key == QLatin1String("GHSGHCVA006");
    dialog.model().schedules().refresh();
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.Command1(0).click();
    for (const auto& row : dialog.model().schedules().rows())
      if (row.stateText == core::GetSprachText(QStringLiteral("Gedruckt"))) stamped << row.key + QLatin1Char(' ') + row.date;
    realEstateState = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("GHSGHCVA006"))->Zustand;
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);

  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(stamped, (QStringList{QStringLiteral("GHSGHAVA017 ") + today, QStringLiteral("GHSGHCVA006 ") + today}))
      << "listed: " << listed.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(realEstateState, QStringLiteral("G") + today);

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/6J.pdf");
  ASSERT_TRUE(QFileInfo::exists(filed));
  const QStringList texts = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  QList<int> withLines;
  for (int i = 0; i < texts.size(); ++i) {
    EXPECT_FALSE(texts[i].contains(QStringLiteral("Werkhof Emmen"))) << "the real-estate list prints no sheet, page " << i;
    if (texts[i].contains(QStringLiteral("Filiale Kriens"))) withLines << i;
  }
  // Four form pages, then the one sheet of the addresses.
  ASSERT_EQ(withLines, QList<int>{4}) << texts.join(QStringLiteral("\n=====\n")).toStdString();
  EXPECT_TRUE(texts[4].contains(QStringLiteral("Lager Root")));
  EXPECT_TRUE(texts[4].contains(QStringLiteral("PersID: 606"))) << texts[4].toStdString();
  // The build's own foot line numbers the sheet within the run; the report's "Seite n" footer is gone.
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));
  EXPECT_TRUE(texts[4].contains(seite + QStringLiteral(" 5 von 5"))) << texts[4].toStdString();
  EXPECT_EQ(texts[4].count(seite), 1) << texts[4].toStdString();
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                                   QStringLiteral("5"), QStringLiteral("-l"), QStringLiteral("5"), filed,
                                                   folder + QStringLiteral("/lu-supplementary-sheet")});
  }
}

}  // namespace
