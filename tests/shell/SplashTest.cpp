// The splash window and its pause.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "shell/frmLogo.h"
#include "tests/shell/StartupFixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

namespace shell_tests {
namespace {

// Tests the splash form against a clock that the tests move themselves. The pause ends only when a
// timer event sets the clock on, so the waiting code has to keep events running or the test would
// hang.
class SplashTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    core::gProjekt().Pfad = programFolder();
    core::runState().gMonitor = 1;
  }
};

TEST_F(SplashTest, IsTheYearsPictureOnWhiteCentredOnTheMonitor) {
  shell::frmLogo& logo = shell::loadFrmLogo();
  EXPECT_EQ(logo.size(), QSize(400, 281));
  EXPECT_TRUE(logo.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(logo.windowType(), Qt::SplashScreen);
  EXPECT_EQ(logo.palette().color(QPalette::Window), QColor(Qt::white));
  ASSERT_FALSE(logo.Image1().pixmap().isNull());
  EXPECT_EQ(logo.Image1().pixmap().size(), QSize(400, 281));
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // QRect::center() rounds to whole pixels, hence the tolerance of one.
  EXPECT_LE((logo.frameGeometry().center() - area.center()).manhattanLength(), 1);
  // The picture is the white-ground splash of the year.
  EXPECT_EQ(logo.Image1().pixmap().toImage().pixelColor(5, 276), QColor(Qt::white));
  // The busy state is switched on once and off once while the form loads.
  EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(SplashTest, WaitsWithEventsRunningUntilTheClockShowsTheNextSecond) {
  const QDateTime start = platform::clock::now();
  int ticks = 0;
  QTimer events;
  QObject::connect(&events, &QTimer::timeout, [&] {
    // Half a second, then the next second.
    if (++ticks == 3) platform::clock::fix(start.addMSecs(500));
    if (ticks == 6) platform::clock::fix(start.addSecs(1));
  });
  events.start(2);
  shell::WaitForNextSecond();
  EXPECT_GE(ticks, 6);
  EXPECT_EQ(platform::clock::now(), start.addSecs(1));
}

TEST_F(SplashTest, ItsActivationPausesAndItsUnloadClearsIt) {
  const QDateTime start = platform::clock::now();
  int ticksWhileWaiting = 0;
  QTimer events;
  QObject::connect(&events, &QTimer::timeout, [&] {
    const shell::frmLogo* logo = shell::loadedFrmLogo();
    // Counts only the ticks during the pause; the fifth moves the clock and so lets the pause end.
    if (logo && logo->waiting() && ++ticksWhileWaiting == 5) platform::clock::fix(start.addSecs(1));
  });
  // Started before the form is shown, because the activation may already run the pause inside the
  // calls below.
  events.start(2);
  shell::loadFrmLogo().show();
  shell::loadFrmLogo().activateWindow();
  // The activation arrives from the window system, which may take a moment.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticksWhileWaiting >= 5; }, 2000));
  EXPECT_FALSE(shell::loadedFrmLogo()->waiting());
  shell::unloadFrmLogo();
  // After unloading, loadedFrmLogo() gives null, which is why the timer above checks the pointer
  // first.
  EXPECT_EQ(shell::loadedFrmLogo(), nullptr);
}

}  // namespace
}  // namespace shell_tests
