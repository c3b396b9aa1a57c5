// The Schaffhausen securities list of form 13 through its schedule window on the demo company:
// a typed line reaches its form line on page WJA and the page's total.
#include "tests/canton/DemoBuildFixture.h"

#include "core/ValueStore.h"
#include "forms/PageSchedules.h"
#include "schedules/frmAufstellung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ShSchedulesDemo : public canton_tests::DemoBuildFixture {
 protected:
  ShSchedulesDemo() : DemoBuildFixture("SH") {}

  // Acts on the schedule window of the key as soon as it shows; whether it showed.
  static bool withSchedule(const char* key, const std::function<void(schedules::frmAufstellung&)>& act) {
    bool shown = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act, &shown] {
      auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      shown = true;
      QApplication::processEvents();
      act(*window);
    });
    poll->start(5);
    bool ohneNavigation = false;
    bool seiteBehalten = false;
    bool beiblatt = false;
    forms::pageSchedules().OpenSchedule(QLatin1String(key), ohneNavigation, seiteBehalten, beiblatt);
    return shown;
  }
  static void type(schedules::frmAufstellung& w, int row, int column, const QString& text) {
    w.enterCell(row, column);
    auto* editor = qobject_cast<QLineEdit*>(w.dataView()->indexWidget(w.grids().data.index(row, column)));
    ASSERT_TRUE(editor) << row << "/" << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }
};

TEST_F(ShSchedulesDemo, ATypedSecurityReachesItsFormLineAndThePagesTotal) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("WJV WJA");
  const core::ValueArrays& page = core::valueStore().pages;
  // The demo's two securities: the tax values 36'000 and 85'000.
  EXPECT_EQ(page.VA(0, 0), QStringLiteral("Aktien Rheinfall AG"));
  EXPECT_EQ(page.VA(0, 2), QStringLiteral("Sparkonto Randen Bank"));
  EXPECT_EQ(page.VR(0, 0), QStringLiteral("121000"));

  // The second line retyped: its tax value and its yield without withholding tax.
  const bool shown = withSchedule("WJVWJAVN088", [&](schedules::frmAufstellung& w) {
    QApplication::setActiveWindow(&w);
    type(w, 2, 1, QStringLiteral("Obligation Munot 2.5 %"));
    type(w, 2, 3, QStringLiteral("90000"));
    type(w, 2, 7, QStringLiteral("200"));
    QTest::mouseClick(w.closeButton(2), Qt::LeftButton);
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(page.VA(0, 2), QStringLiteral("Obligation Munot 2.5 %"));
  EXPECT_EQ(page.VN(0, 4), QStringLiteral("90000"));
  EXPECT_EQ(page.VN(0, 6), QString()) << "the sixth column has no form field";
  EXPECT_EQ(page.VN(0, 7), QStringLiteral("200")) << "the fourth amount in the seventh column";
  EXPECT_EQ(page.VR(0, 0), QStringLiteral("126000"));
  EXPECT_EQ(page.VR(0, 2), QStringLiteral("200"));
}

}  // namespace
