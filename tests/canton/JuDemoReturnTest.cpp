// The Jura demo company on the demo folder: form 119 takes input and saves through the page
// window and the shared save, its record written and no message shown; the main return's
// stored record is the computed one, and a changed depreciation table reaches page B.
#include "tests/canton/DemoBuildFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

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

}  // namespace
