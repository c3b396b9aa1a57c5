// Pictures of the Lucerne build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the DA-3 schedule that the icons of DA-3's first page open in the
// reduced mode, which offers only its "&OK" button.
#include "tests/canton/DemoBuildFixture.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LuScreenshots : public canton_tests::DemoBuildFixture {
 protected:
  LuScreenshots() : DemoBuildFixture("LU") {}
};

TEST_F(LuScreenshots, TheDa3ScheduleInItsReducedMode) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("D3L D3A");
  // The schedule window of DA-3's icons, grabbed once it shows; its buttons are listed.
  QStringList buttons;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &buttons, folder] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    for (const QPushButton* button : window->findChildren<QPushButton*>())
      if (button->isVisible()) buttons << button->text();
    window->grab().save(folder + QStringLiteral("/lu-schedule-D3.png"));
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
    else window->close();
  });
  poll->start(10);
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGD3VA022_0"));
  QApplication::processEvents();
  EXPECT_EQ(buttons, QStringList{QStringLiteral("&OK")});
}

}  // namespace
