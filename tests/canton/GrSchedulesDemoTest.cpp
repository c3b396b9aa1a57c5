// The Graubünden schedules of the demo company opened from their pages: pictures for the
// developer to look at, in the folder that FISKARO_SCREENSHOTS names (the real-estate schedule
// with its computed net yield, the lists of the main form's page B, the participations of sheet
// 2 and the partnership's partners with their computed shares), and a printed schedule.
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoGrisonsPartnership.h"

#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "forms/Formular.h"
#include "forms/PageSchedules.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/frmAufstellung.h"

#include <QLineEdit>
#include <QProcess>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class GrScheduleScreenshots : public canton_tests::DemoBuildFixture {
 protected:
  GrScheduleScreenshots() : DemoBuildFixture("GR") {}
};

TEST_F(GrScheduleScreenshots, SchedulesOpenedFromTheirPages) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(), std::nullopt);
  const struct {
    std::int32_t returnId;
    const char* page;
    const char* key;
    const char* name;
  } shots[] = {{demodata::kAlpinaReturn, "HJ0 HJA", "HJ0HJAVA104", "gr-schedule-HJA"},
               {demodata::kAlpinaReturn, "GHS GHB", "GHSGHBVX000", "gr-schedule-GHB"},
               {demodata::kAlpinaReturn, "K01 KBA", "K01KBAVA012", "gr-schedule-K01"},
               {demodata::kGrPartnershipReturn, "KJA KJA", "KJAKJAVA033", "gr-schedule-KJA"}};
  std::int32_t open = 0;
  for (const auto& [returnId, page, key, name] : shots) {
    if (returnId != open) {
      ASSERT_TRUE(clients::KundeInit(returnId, true));
    }
    open = returnId;
    openPage(page);
    bool saved = false;
    auto* poll = new QTimer;
    const QString picture = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    QObject::connect(poll, &QTimer::timeout, [poll, &saved, picture] {
      QWidget* schedule = QApplication::activeModalWidget();
      if (!schedule || !schedule->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      QApplication::processEvents();
      saved = schedule->grab().save(picture);
      schedule->close();
    });
    poll->start(20);
    bool ohneNavigation = false;
    bool seiteBehalten = false;
    bool beiblatt = false;
    forms::pageSchedules().OpenSchedule(QLatin1String(key), ohneNavigation, seiteBehalten, beiblatt);
    EXPECT_TRUE(saved) << name;
  }
}

}  // namespace

namespace {

class GrSchedulePrint : public canton_tests::DemoBuildFixture {
 protected:
  GrSchedulePrint() : DemoBuildFixture("GR") {}
};

// The real-estate list printed to PDF through the schedule print: its header names the
// register number and the company's address in one line.
TEST_F(GrSchedulePrint, ThePrintedHeaderCarriesTheRegisterNumberAndTheAddress) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  openPage("HJ0 HJA");
  auto previousPrinting = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  printing::EnumeratePrinters();
  forms::printRun().gPdfRun = true;
  core::gProjekt().FD = true;
  QString printed;
  bool opened = false;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&] {
    auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    opened = true;
    window->toolButton(1)->click();
    EXPECT_TRUE(printing::MergePdfParts());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printing::PdfJoinedFile(), QStringLiteral("-")});
    text.waitForFinished(-1);
    printed = QString::fromUtf8(text.readAllStandardOutput());
    window->close();
  });
  poll->start(20);
  bool ohneNavigation = false;
  bool seiteBehalten = false;
  bool beiblatt = false;
  forms::pageSchedules().OpenSchedule(QStringLiteral("HJ0HJAVA104"), ohneNavigation, seiteBehalten, beiblatt);
  schedules::setSchedulePrinting(std::move(previousPrinting));
  printing::UnloadBerichtForm();
  forms::printRun().gPdfRun = false;
  core::gProjekt().FD = false;
  ASSERT_TRUE(opened);
  const QString registerNumber = core::feldText(QStringLiteral("RegisterNr"));
  ASSERT_FALSE(registerNumber.isEmpty());
  EXPECT_TRUE(printed.contains(QStringLiteral("Reg.-Nr.: ") + registerNumber)) << printed.left(600).toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Alpina Holz AG, "))) << printed.left(600).toStdString();
}

}  // namespace
