// The Liechtenstein main return on the demo company's return as a user meets it: its seeded
// equity, less what the annex records take off, gives the deduction of page B, and typing on
// page C computes it again. With
// FISKARO_SCREENSHOTS set it leaves a picture of page B computed.
#include "canton/fl/FlCantonLayer.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FlMainReturnDemo : public canton_tests::DemoBuildFixture {
 protected:
  FlMainReturnDemo() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  const forms::Eingaben& numeric(const char* index) const { return window_->content().colVN.item(QLatin1String(index)); }
  const forms::Eingaben& computed(const char* index) const { return window_->content().colVR.item(QLatin1String(index)); }
};

TEST_F(FlMainReturnDemo, TypingOnPageCComputesTheDeductionOfPageB) {
  forms::Formular& pageC = openPage("GHS GHC");
  // The seeded equity of 1'370'000 less what the annex records take off (the modified equity
  // of 1'391'250, the funds and 6 % of the average debt) leaves no base, so no deduction.
  EXPECT_EQ(core::GHVR()(2, 4), QStringLiteral("-484539"));
  EXPECT_EQ(core::GHVN()(1, 7), QString());
  pageC.FeldClicken(QStringLiteral("N000"));
  QApplication::processEvents();
  QTest::keyClick(pageC.editControl(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(pageC.editControl(), QStringLiteral("2500000"));
  QTest::keyClick(pageC.editControl(), Qt::Key_Tab);
  QApplication::processEvents();
  // 1'500'000 more equity: 4 % of 1'015'461 for the full business year.
  EXPECT_EQ(core::GHVR()(2, 4), QStringLiteral("1015461"));
  EXPECT_EQ(core::GHVN()(1, 7), QStringLiteral("-40618"));

  openPage("GHS GHB");
  QApplication::processEvents();
  EXPECT_EQ(numeric("007").Text, QStringLiteral("-40'618.00"));
  EXPECT_FALSE(computed("002").Text.isEmpty());
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(window_->grab().save(folder + QStringLiteral("/fl-page-GHB-computed.png")));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
