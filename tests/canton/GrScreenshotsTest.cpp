// Pictures of the Graubünden build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the securities list that the icon of WJA opens, with its table
// area.
#include "tests/canton/DemoBuildFixture.h"

#include "schedules/frmAufstellung.h"

#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class GrScreenshots : public canton_tests::DemoBuildFixture {
 protected:
  GrScreenshots() : DemoBuildFixture("GR") {}
};

TEST_F(GrScreenshots, TheSecuritiesSchedule) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("WJV WJA");
  bool saved = false;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &saved, folder] {
    auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    QApplication::processEvents();
    saved = window->grab().save(folder + QStringLiteral("/gr-schedule-WJA.png"));
    window->close();
  });
  poll->start(20);
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGWJVA000_0"));
  EXPECT_TRUE(saved);
}

}  // namespace
