// The Lucerne schedules of the demo: opening the company's main form moves the further business
// addresses into page A, the partnership's profit shares reach page C of form KL, and a printed
// schedule carries the person number and address in its heading and the foot line on its page.
// With FISKARO_SCREENSHOTS set, the partners' schedule and the printed page are kept as
// pictures for the developer to look at.
#include "canton/lu/LuCantonLayer.h"
#include "core/FeldValues.h"
#include "core/ValueStore.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/frmAufstellung.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoLucerneReturn.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class LuSchedulesDemo : public canton_tests::DemoBuildFixture {
 protected:
  LuSchedulesDemo() : DemoBuildFixture("LU") {}

  // Runs `shown` on the schedule window of the key once it shows, then closes it.
  static bool withSchedule(const char* key, const std::function<void(QWidget&)>& shown) {
    bool opened = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&opened, poll, shown] {
      QWidget* window = QApplication::activeModalWidget();
      if (!window || !window->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      opened = true;
      QApplication::processEvents();
      shown(*window);
      window->close();
    });
    poll->start(20);
    bool ohneNavigation = false;
    bool seiteBehalten = false;
    bool beiblatt = false;
    forms::pageSchedules().OpenSchedule(QLatin1String(key), ohneNavigation, seiteBehalten, beiblatt);
    return opened;
  }
};

TEST_F(LuSchedulesDemo, TheSchedulesRowsReachTheirFormFields) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  openPage("GHS GHA");
  EXPECT_EQ(core::VA()(0, 17), QStringLiteral("Werkstatt Rothenburg, Stationsstrasse 8, 6023 Rothenburg"));
  EXPECT_EQ(core::VA()(0, 18), QStringLiteral("Lager Emmen, Gerliswilstrasse 71, 6020 Emmenbrücke"));
  EXPECT_EQ(core::VA()(0, 19), QStringLiteral("Verkauf Luzern, Pilatusstrasse 20, 6003 Luzern"));
  EXPECT_EQ(core::VA()(0, 20), QStringLiteral("Filiale Sursee, Centralstrasse 9, 6210 Sursee"));

  ASSERT_TRUE(clients::KundeInit(demodata::kLuPartnershipReturn, true));
  // The two partners' tables ask whether their shares are computed; the demo says yes.
  const core::Fragen& questions = schedules::scheduleState().gAufFragen;
  ASSERT_TRUE(questions.Contains(QStringLiteral("KLSKLCVD001")));
  ASSERT_TRUE(questions.Contains(QStringLiteral("KLSKLDVD001")));
  EXPECT_EQ(questions.Item(QStringLiteral("KLSKLCVD001")).Value, -1);
  openPage("KLS KLC");
  const struct {
    int index;
    double value;
  } cells[] = {{0, 60}, {1, 108000}, {2, 5000}, {3, 80000}, {4, 40}, {5, 72000}, {6, 3000}, {7, 60000}};
  for (const auto& c : cells) EXPECT_EQ(core::VN()(2, c.index).toDouble(), c.value) << "C.N" << c.index;

  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  const bool shown = withSchedule("KLSKLCVN080", [&folder](QWidget& window) {
    if (!folder.isEmpty()) {
      EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/lu-schedule-KL-partners.png")));
    }
  });
  EXPECT_TRUE(shown);
}

// The schedule window's print button in a PDF run: the heading names the person number and
// the address, the foot line the person number, the single-sheet note and the print time.
TEST_F(LuSchedulesDemo, APrintedScheduleCarriesHeadingAndFootLine) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  openPage("GHS GHA");
  auto previousPrinting = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  printing::EnumeratePrinters();
  forms::printRun().gPdfRun = true;
  core::gProjekt().FD = true;
  QString pdf;
  const bool opened = withSchedule("GHSGHAVA017", [&pdf](QWidget& window) {
    auto* schedule = dynamic_cast<schedules::frmAufstellung*>(&window);
    ASSERT_NE(schedule, nullptr);
    schedule->toolButton(1)->click();
    EXPECT_TRUE(printing::MergePdfParts());
    pdf = printing::PdfJoinedFile();
  });
  schedules::setSchedulePrinting(std::move(previousPrinting));
  printing::UnloadBerichtForm();
  forms::printRun().gPdfRun = false;
  core::gProjekt().FD = false;
  ASSERT_TRUE(opened);
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(-1));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  const QString pid = core::feldText(QStringLiteral("PID"));
  ASSERT_FALSE(pid.isEmpty());
  EXPECT_TRUE(printed.contains(QStringLiteral("PersID: ") + pid)) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Reusstal Präzision AG, "))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Filiale Sursee, Centralstrasse 9, 6210 Sursee"))) << printed.toStdString();
  const QRegularExpression foot(QRegularExpression::escape(pid) +
                                QStringLiteral("\\s+unverbindlicher Einzelblattdruck\\s+\\d\\d\\.\\d\\d\\.\\d{4}/\\d\\d:\\d\\d:\\d\\d"));
  EXPECT_TRUE(printed.contains(foot)) << printed.toStdString();
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/lu-schedule-printed")});
  QFile::remove(pdf);
}

}  // namespace
