// Pictures of the Graubünden schedules for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the real-estate schedule with its computed net yield and the
// loss list of the main form's page B, each opened from a field of its page.
#include "tests/canton/GrDemoFixture.h"

#include "forms/Formular.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class GrScheduleScreenshots : public canton_tests::GrDemoFixture {};

TEST_F(GrScheduleScreenshots, SchedulesOpenedFromTheirPages) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  for (const auto& [page, field, name] : {std::tuple{"HJ0 HJA", "A003", "gr-schedule-HJA"},
                                          std::tuple{"GHS GHB", "N000", "gr-schedule-GHB"}}) {
    forms::Formular& window = openPage(page);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool saved = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &saved, folder, name] {
      QWidget* schedule = QApplication::activeModalWidget();
      if (!schedule || !schedule->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      QApplication::processEvents();
      saved = schedule->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
      schedule->close();
    });
    poll->start(20);
    // Typing into a field that a schedule fills opens the schedule.
    window.FeldClicken(QLatin1String(field));
    window.CheckForDraw();
    QApplication::processEvents();
    QTest::keyClicks(window.editControl(), QStringLiteral("1"));
    EXPECT_TRUE(saved) << name;
  }
}

}  // namespace
