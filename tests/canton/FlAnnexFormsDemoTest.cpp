// The data-capture form and the modified equity on the demo company's return as a user meets
// them: typing recomputes the form on the field's exit. With FISKARO_SCREENSHOTS set it leaves
// pictures of both pages.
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

const QString kTick = QStringLiteral("ü");

class FlAnnexFormsDemo : public canton_tests::DemoBuildFixture {
 protected:
  FlAnnexFormsDemo() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  void picture(const char* name) {
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(window_->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
  }
  const core::ValueArrays& pages() const { return core::valueStore().pages; }
};

TEST_F(FlAnnexFormsDemo, TypingOnTheIncomeStatementAppliesTheSignRules) {
  forms::Formular& dfa = openPage("DFL DFA");
  EXPECT_EQ(pages().VD(0, 1), QStringLiteral("1"));
  EXPECT_EQ(pages().VD(1, 23), QStringLiteral("1"));
  core::valueStore().pages.VA(0, 5) = kTick;   // row 1, first box
  core::valueStore().pages.VA(0, 12) = kTick;  // row 3, second box
  typeOver(dfa, "N040", QStringLiteral("1200"));
  typeOver(dfa, "N003", QStringLiteral("500"));
  typeOver(dfa, "N006", QStringLiteral("500"));
  typeOver(dfa, "N000", QStringLiteral("250000"));
  EXPECT_EQ(pages().VN(0, 3), QStringLiteral("-500"));
  EXPECT_EQ(pages().VN(0, 6), QStringLiteral("500.00"));
  // The seeded rows stay in the totals: 250'000 with the other income less the expenses and
  // the funds' income of 3'100 taken from the collective-investment records; the three seeded
  // corrections of 81'000 with the funds' correction of 14'851.
  EXPECT_EQ(pages().VR(0, 0), QStringLiteral("-1182400"));
  EXPECT_EQ(pages().VR(0, 1), QStringLiteral("97051"));
  EXPECT_EQ(pages().VA(0, 12), kTick);
  picture("fl-page-DFA-computed");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(FlAnnexFormsDemo, TheYearlyModeEmptiesTheQuartersOfTheEquity) {
  forms::Formular& hba = openPage("HBL HBA");
  core::ValueArray& vn = core::valueStore().pages.VN;
  const char* const balances[] = {"800000", "820000", "840000", "860000"};
  for (int i = 0; i < 4; ++i) vn(0, 13 + i) = QLatin1String(balances[i]);
  // Opening the page ticked the quarterly box; the user chooses the yearly one.
  EXPECT_EQ(pages().VA(0, 4), kTick);
  hba.FeldClicken(QStringLiteral("A002"));
  hba.Eing_Checks();
  QApplication::processEvents();
  EXPECT_EQ(pages().VA(0, 2), kTick);
  typeOver(hba, "N012", QStringLiteral("800000"));
  EXPECT_EQ(pages().VR(0, 3), QStringLiteral("830000"));
  for (int i = 13; i <= 15; ++i) EXPECT_EQ(vn(0, i), QString()) << i;
  EXPECT_EQ(pages().VA(0, 4), QString());
  picture("fl-page-HBA-yearly");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
