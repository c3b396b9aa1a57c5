// The Basel-Landschaft demo company printed to PDF through the form-drawing dialog, wired as
// `scripts/run BL` wires it: every ticked schedule of the print list is marked printed with
// today's date, a real-estate list and a list that prints nothing too; an unticked row and the
// "STB" row keep their state; each handled schedule is one step of the progress window.
#include "canton/bl/BlCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleState.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tools/demodata/DemoBaselLandReturn.h"
#include "tools/demodata/DemoSchedules.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

const QChar kBar(0x00A6);

class BlPrintRun : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  BlPrintRun() : DemoPrintWiring("BL") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    previous_ = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
    core::setCantonLayer(std::make_unique<canton::bl::BlCantonLayer>());
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kBirsmattReturn, true));
    // EB 04's three lists beside the demo's EB 02 provisions, and the association's copy.
    demodata::storeDemoSchedule("E40E4AVA004", 2, {QStringLiteral("Abgrenzung Mietzins\t4200")}, demodata::kBirsmattReturn,
                                core::cantonLayer());
    demodata::storeDemoSchedule("E40E4AVA015", 2, {QStringLiteral("Lagerhalle Pratteln\t900000")}, demodata::kBirsmattReturn,
                                core::cantonLayer());
    demodata::storeDemoSchedule("E40E4AVA023", 7, {QStringLiteral("Kirchensteuer Ergolzau\t12000")}, demodata::kBirsmattReturn,
                                core::cantonLayer());
    demodata::storeDemoSchedule("V20V2AVA015", 6, {QStringLiteral("Vereinsrückstellung\t500")}, demodata::kBirsmattReturn,
                                core::cantonLayer());
    ASSERT_TRUE(clients::KundeInit(demodata::kBirsmattReturn, true));
  }
  void TearDown() override {
    schedules::setSchedulePrinting(std::move(previous_));
    DemoPrintWiring::TearDown();
  }
  static schedules::Aufstellung& schedule(const char* key) {
    schedules::Aufstellung* found = schedules::scheduleState().gAufstellungen.Item(QLatin1String(key));
    EXPECT_NE(found, nullptr) << key;
    return *found;
  }

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

TEST_F(BlPrintRun, EveryTickedScheduleIsMarkedPrintedWithTodaysDate) {
  // The two EB 04 lists play a real-estate list and a list that is never printed.
  schedule("E40E4AVA015").Typ = QStringLiteral("L") + kBar;
  schedule("E40E4AVA023").Typ = QStringLiteral("T") + kBar;
  QString unticked;
  const QStringList ticked = {"E20E2AVA015", "E40E4AVA004", "E40E4AVA015", "E40E4AVA023"};
  const QString printedText = core::GetSprachText(QStringLiteral("Gedruckt"));
  QStringList stamped;
  QStringList untouched;
  QStringList states;
  int scheduleSteps = 0;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    // The user ticks page A of the main return and the four company schedules; "STB" is
    // ticked in the middle of the list, where the tax calculation's step does not take it.
    for (auto& row : dialog.model().table().Cells) {
      const bool main = printing::CellText(row[printing::kGroup]).trimmed() == QLatin1String("GHS");
      for (int j = 0; j < 4; ++j)
        row[static_cast<std::size_t>(printing::kMark1 + j)] = main && j == 0 ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
    dialog.model().schedules().clear();
    for (const QString& key : ticked) dialog.model().schedules().add({key, key, {}, {}, true});
    dialog.model().schedules().add({QStringLiteral("STB"), QStringLiteral("STB"), QStringLiteral("Erfasst"), QStringLiteral("01.02.2015"), true});
    dialog.model().schedules().add({QStringLiteral("V20V2AVA015"), QStringLiteral("V20V2AVA015"), QStringLiteral("Erfasst"),
                                    QStringLiteral("01.02.2015"), false});
    dialog.model().schedules().refresh();
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    unticked = schedule("V20V2AVA015").Zustand;
    dialogs().progressSteps.clear();
    dialog.Command1(0).click();
    scheduleSteps = static_cast<int>(dialogs().progressSteps.size());
    for (const QString& key : ticked) states << schedule(key.toLatin1().constData()).Zustand;
    states << schedule("V20V2AVA015").Zustand;
    for (const auto& row : dialog.model().schedules().rows()) {
      if (row.stateText == printedText) stamped << row.key + QLatin1Char(' ') + row.date;
      else untouched << row.key + QLatin1Char(' ') + row.stateText + QLatin1Char(' ') + row.date;
    }
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      dialog.grab().save(folder + QStringLiteral("/bl-print-dialog-schedules.png"));
    }
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);

  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  QStringList expected;
  for (const QString& key : ticked) expected << key + QLatin1Char(' ') + today;
  EXPECT_EQ(stamped, expected);
  EXPECT_EQ(untouched, (QStringList{"STB Erfasst 01.02.2015", "V20V2AVA015 Erfasst 01.02.2015"}));
  const QString printed = QStringLiteral("G") + today;
  EXPECT_EQ(states, (QStringList{printed, printed, printed, printed, unticked}));
  // One step for the form page and one for each handled schedule: the counting pass before the
  // forms is quiet.
  EXPECT_EQ(scheduleSteps, 1 + 4);

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/33J.pdf");
  ASSERT_TRUE(QFileInfo::exists(filed)) << QDir(dataFolder() + QStringLiteral("FiskaroPDF")).entryList().join(',').toStdString();
  const QString text = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Garantierückstellung")));
  EXPECT_TRUE(text.contains(QStringLiteral("Abgrenzung Mietzins")));
  EXPECT_FALSE(text.contains(QStringLiteral("Lagerhalle Pratteln"))) << "the real-estate list prints no sheet";
  EXPECT_FALSE(text.contains(QStringLiteral("Kirchensteuer Ergolzau"))) << "a list of kind T prints nothing";
  EXPECT_FALSE(text.contains(QStringLiteral("Vereinsrückstellung")));
}

}  // namespace
