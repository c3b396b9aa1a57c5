// The carry-over of the Basel-Stadt build at its first start on a fresh demo folder: Birsufer
// Feinmechanik AG's return of 2013 carried with the Basel-Stadt rules through the window's real
// services, its loss lists moved up by a year and its real-estate sheets taken along.
#include "tests/canton/CarryOverFixture.h"

#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"
#include "shell/SwitchProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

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

TEST_F(BsCarryOverFlow, TheBaselRulesMoveTheLossListsAndCarryTheSheets) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  for (const char* group : {"GHS", "GL0", "WJ0", "SJ0", "AEA"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;

  auto pages = formData();
  auto page = [&pages, id](const char* group, const char* letter) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                         {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0));
  };
  core::resetValueStore();
  core::ValueArrays& arrays = core::valueStore().pages;
  core::Parse(page("GHS", "B"), core::valueStore().gFieldSep, 2, {}, arrays);
  QStringList losses, federal;
  for (int i = 62; i <= 68; ++i) losses << arrays.VN(1, i);
  for (int i = 70; i <= 76; ++i) federal << arrays.VN(1, i);
  EXPECT_EQ(losses, (QStringList{"-900", "-800", "-700", "-600", "-500", "-400", "-12000"}));
  EXPECT_EQ(federal, (QStringList{"-90", "-80", "-70", "-60", "-50", "-40", "-11000"}));
  EXPECT_EQ(arrays.VN(1, 0), QStringLiteral("400000"));
  EXPECT_EQ(arrays.VN(1, 1), QStringLiteral("35000"));
  arrays.clear();
  core::Parse(page("GHS", "C"), core::valueStore().gFieldSep, 3, {}, arrays);
  EXPECT_EQ(arrays.VN(2, 47), QStringLiteral("170001"));
  arrays.clear();
  core::Parse(page("GL1", "A"), core::valueStore().gFieldSep, 1, {}, arrays);
  EXPECT_EQ(arrays.VA(0, 6), QStringLiteral("Parzelle 2 Birsweg"));
  EXPECT_EQ(arrays.VN(0, 0), QString()) << "the amounts stay behind";
  EXPECT_EQ(arrays.VD(0, 1), QStringLiteral("0"));
  for (const char* sheet : {"GL2", "GL3"}) EXPECT_FALSE(page(sheet, "A").isNull()) << sheet << " is stored";

  // The carried return's loss lists, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  QString key;
  ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  forms::Formular& ghb = openPage("GHS GHB");
  ghb.resize(1000, 1400);
  QApplication::processEvents();
  EXPECT_TRUE(ghb.grab().save(folder + QStringLiteral("/bs-carried-GHB.png")));
}

}  // namespace
