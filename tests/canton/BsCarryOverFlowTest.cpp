// The carry-over of the Basel-Stadt build at its first start on a fresh demo folder: the debts
// list of Birsufer Feinmechanik AG's return of 2013 goes along, its amounts only when the window
// says so.
#include "tests/canton/CarryOverFixture.h"

#include "core/Scrambler.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class BsCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  BsCarryOverFlow() : CarryOverFixture("BS") {}

  // The stored list of the carried return under its key, "" when there is none.
  QString schedule(qint64 id, const char* key) {
    auto pages = formData();
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                         {id, QLatin1String(key)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0).toString());
  }
};

// The debts list goes along; its amounts only when "Schuldbetrag übernehmen" is ticked.
class BsDebtsCarryOver : public BsCarryOverFlow, public testing::WithParamInterface<bool> {};

TEST_P(BsDebtsCarryOver, TheDebtAmountsAreCarriedOnlyWhenTheWindowSaysSo) {
  const bool kept = GetParam();
  const canton_tests::CarriedReturn carried =
      carryAtFirstStart([kept](transfer::frmDatenUebernahme& w) { w.Checkbox(2).setChecked(kept); });
  ASSERT_NE(carried.id, 0);
  const QString debts = schedule(carried.id, "SJ0SJAVA009");
  EXPECT_TRUE(debts.contains(QStringLiteral("Rheinknie Bank"))) << debts.toStdString();
  EXPECT_EQ(debts.contains(QStringLiteral("180000")), kept) << debts.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Box, BsDebtsCarryOver, testing::Bool());

}  // namespace
