// The carry-over of the Graubünden build at its first start on a fresh demo folder: Crestaun
// Transporte AG's return of 2013 carried with the Graubünden rules through the window's real
// services, its business year moved, its loss lists and lists taken along.
#include "tests/canton/CarryOverFixture.h"

#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class GrCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  GrCarryOverFlow() : CarryOverFixture("GR") {}
};

TEST_F(GrCarryOverFlow, TheGrisonsRulesCarryTheBusinessYearTheLossesAndTheLists) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;

  auto pages = formData();
  auto page = [&pages, id](const char* letter) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = 'GHS'"),
                                         {QLatin1String(letter) + QString::number(id)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0));
  };
  core::resetValueStore();
  core::ValueArrays& arrays = core::valueStore().pages;
  core::Parse(page("A"), core::valueStore().gFieldSep, 1, {47, -1, -1, 10, -1}, arrays);
  EXPECT_EQ(arrays.VA(0, 44), QStringLiteral("01.01.2014"));
  EXPECT_EQ(arrays.VA(0, 45), QStringLiteral("31.12.2014"));
  core::Parse(page("D"), core::valueStore().gFieldSep, 4, {40, 15, 3, 10, -1}, arrays);
  EXPECT_EQ(arrays.VN(3, 0), QStringLiteral("8000"));
  EXPECT_EQ(arrays.VN(3, 5), QStringLiteral("1000"));
  EXPECT_EQ(arrays.VN(3, 13), QStringLiteral("1000"));
  // The lists go along: the property whole, the participation with its computed columns, the
  // debts without their amounts (the amount box is not ticked).
  auto schedule = [&pages, id](const char* key) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                         {id, QLatin1String(key)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0).toString());
  };
  EXPECT_TRUE(schedule("HJ0HJAVA104").contains(QStringLiteral("Werkhofstrasse 4"))) << schedule("HJ0HJAVA104").toStdString();
  const QString debts = schedule("SJVSJAVA000");
  EXPECT_TRUE(debts.contains(QStringLiteral("Hypothek Werkhof"))) << debts.toStdString();
  EXPECT_FALSE(debts.contains(QStringLiteral("180000"))) << debts.toStdString();

  // The new return's first page, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  forms::Formular& gha = openPage("GHS GHA");
  // Tall enough for the business year near the foot of the page.
  gha.resize(1000, 1500);
  QApplication::processEvents();
  EXPECT_TRUE(gha.grab().save(folder + QStringLiteral("/gr-carried-GHA.png")));
  forms::Formular& ghd = openPage("GHS GHD");
  EXPECT_TRUE(ghd.grab().save(folder + QStringLiteral("/gr-carried-GHD.png")));
}

}  // namespace
