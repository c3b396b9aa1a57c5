// The Jura demo company on the demo folder: form 119 takes input and saves through the page
// window and the shared save, its record written and no message shown; the main return's
// stored record is the computed one, and a changed depreciation table reaches page B.
#include "tests/canton/DemoBuildFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"
#include "shell/StartWork.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class JuDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  JuDemoReturn() : DemoBuildFixture("JU") {}
};

TEST_F(JuDemoReturn, FormOneHundredNineteenSavesWithoutMessage) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("ABA ABB");
  EXPECT_EQ(core::valueStore().pages.VN(1, 35).toDouble(), 500000.0);
  typeOver(page, "N035", QStringLiteral("400000"));
  core::Speichern(false, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("AB--"), false, true, false, false);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  window_->Unload();
  window_.reset();
  core::valueStore().pages.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("ABA AB"), QStringLiteral("AB--"));
  EXPECT_EQ(core::valueStore().pages.VN(1, 35).toDouble(), 400000.0);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The record the tax window reads: form 119's percentages of the two profits, the first profit
// twice, the second and the capital, which form 117's 100 % leaves whole.
TEST_F(JuDemoReturn, TheMainReturnsRecordIsComputedAndTheDepreciationTableReachesPageB) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const QStringList items = {"", "1.944", "1.944", "180000", "180000", "180000", "500000"};
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(core::POD(QStringLiteral("GHS"), 0, static_cast<std::int16_t>(n)), items.at(n - 1)) << n;
  EXPECT_EQ(core::POD(QStringLiteral("ABA"), 1, 1), QStringLiteral("1.944"));

  forms::Formular& page = openPage("AAA AAA");
  typeOver(page, "N016", QStringLiteral("24000"));
  core::Speichern(false, QStringLiteral("AA"), QStringLiteral("AAA"), QStringLiteral("A---"), false, true, false, false);
  EXPECT_EQ(core::POD(QStringLiteral("AAA"), 0, 1), QStringLiteral("24000"));
  openPage("GHS GHB");
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 1), QStringLiteral("24000"));
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 18), QStringLiteral("24000"));
  EXPECT_EQ(core::valueStore().mainForm.VR(1, 6), QStringLiteral("192000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Form 119's first participation as the demo seeds it: its net yield of 10'000 less the 5 % of
// 500 and its share of 6'000 in the debt interest of 20'000 (by its 150'000 of the 500'000) gives
// a net income of 3'500, the total of column R, which is 1.944 % of the main return's two
// profits of 180'000. The page in landscape with its percentages and column R, for the
// developer to look at.
TEST_F(JuDemoReturn, FormOneHundredNineteenShowsItsPercentagesAndColumnR) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("ABA ABB");
  const core::ValueArrays& ab = core::valueStore().pages;
  EXPECT_EQ(ab.VN(1, 2), QStringLiteral("60"));
  EXPECT_EQ(ab.VA(1, 3), QStringLiteral("30.000"));
  EXPECT_EQ(ab.VN(1, 47), QStringLiteral("10000"));
  EXPECT_EQ(ab.VN(1, 42), QStringLiteral("500"));
  const struct {
    const char* field;
    const char* shown;
  } column[] = {{"R000", "6'000.00"}, {"R002", "3'500.00"}, {"R020", "3'500.00"}, {"R022", "3'500.00"}};
  for (const auto& [key, shown] : column) EXPECT_EQ(field(key).Text, QString::fromUtf8(shown)) << key;
  EXPECT_EQ(ab.VR(1, 3), QString()) << "a net income leaves no loss";
  EXPECT_EQ(ab.VR(1, 21), QStringLiteral("1.944"));
  EXPECT_EQ(ab.VR(1, 23), QStringLiteral("1.944"));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    page.resize(1240, 900);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/ju-demo-ABB-landscape.png")));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
