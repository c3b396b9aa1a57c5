// The carry-over of the Schaffhausen build at its first start on a fresh demo folder:
// Rheinhalde Präzisionstechnik AG's return of 2013 carried with the Schaffhausen rules through
// the window's real services, its loss table moved on by a year, its depreciation sheet opened
// with last year's closing values and its lists kept without last year's amounts.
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

const QChar kBar(0xA6);

class ShCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  ShCarryOverFlow() : CarryOverFixture("SH") {}

  // The new return's stored page, parsed into page row 0 of fresh arrays.
  core::ValueArrays page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    if (found.rows.empty()) {
      ADD_FAILURE() << "not stored: " << group << " " << letter;
      return arrays;
    }
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
  // The new return's schedule rows, each a TAB-separated text.
  QStringList schedule(qint64 id, const char* key) {
    const auto rows = must(formData().select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                             {id, QLatin1String(key)}));
    if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
    QStringList fields = core::fnEnDeCr(rows.rows.front().at(0).toString()).split(kBar).mid(2);
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }
};

TEST_F(ShCarryOverFlow, TheSchaffhausenRulesCarryTheLossTableTheSheetsAndTheLists) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  for (const char* group : {"GHS", "AA0", "SJV", "WJV"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;

  // Both rows of the loss table move on by one year; last year's results close them.
  const core::ValueArrays ghd = page(id, "GHS", "D");
  const struct {
    int field;
    const char* value;
  } losses[] = {{0, "-40000"}, {1, "-25000"}, {2, ""},       {3, "-12000"}, {4, ""},       {5, "-9000"}, {6, "-18000"},
                {8, "-39000"}, {9, "-24000"}, {10, ""},      {11, "-11500"}, {12, ""},      {13, "-8800"}, {14, "-17500"}};
  for (const auto& loss : losses) EXPECT_EQ(ghd.VN(0, loss.field), QLatin1String(loss.value)) << "GHD N" << loss.field;
  EXPECT_EQ(ghd.VD(0, 0), QStringLiteral("1")) << "the flags move with their years";
  EXPECT_EQ(ghd.VD(0, 3), QStringLiteral("1"));
  EXPECT_EQ(ghd.VD(0, 6), QStringLiteral("0")) << "the newest year's two values differ";
  EXPECT_EQ(ghd.VA(0, 14), QStringLiteral("Rheinhalde"));
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 36), QStringLiteral("Rheinhalde Präzisionstechnik AG"));
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 32), QString()) << "last year's place and date stay behind";
  EXPECT_EQ(page(id, "GHS", "B").VN(0, 0), QString()) << "last year's amounts are reset";

  // Form 6: last year's closing values open the rows; the descriptions stay.
  const core::ValueArrays aaa = page(id, "AA0", "A");
  EXPECT_EQ(aaa.VA(0, 8), QStringLiteral("Maschinen"));
  EXPECT_EQ(aaa.VN(0, 0), QStringLiteral("200000"));
  EXPECT_EQ(aaa.VN(0, 4), QStringLiteral("64000"));
  EXPECT_EQ(aaa.VN(0, 1), QString());

  // The lists keep their lines; the debt amounts go without "Schuldbetrag übernehmen", the
  // securities lose their amounts.
  EXPECT_EQ(schedule(id, "SJVSJAVA000"),
            (QStringList{"Randen Bank\t\tRheinhalde\t\t\t", "Hypothek Werkhalle\t1.75\t30.06.2016\t\tGrundpfand\t",
                         "Munot Leasing AG\t\tSchaffhausen\t\t\t", "Leasing CNC-Zentrum\t3\t31.12.2015\t\t\t"}));
  EXPECT_EQ(schedule(id, "WJVWJAVN088"),
            (QStringList{"Aktien Munot Holding AG\t1234567\t\t\t\tRanden Bank\t", "Kontokorrent Randen Bank\t\t\t\t\tRanden Bank\t"}));

  // The new return's loss table, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  forms::Formular& carriedGhd = openPage("GHS GHD");
  carriedGhd.resize(1000, 1500);
  QApplication::processEvents();
  EXPECT_TRUE(carriedGhd.grab().save(folder + QStringLiteral("/sh-carried-GHD.png")));
}

}  // namespace
