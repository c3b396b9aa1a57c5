// The carry-over of the Basel-Landschaft build at its first start on a fresh demo folder:
// Ergolztal Kunststofftechnik AG's return of 2013 carried with the Basel-Landschaft rules
// through the window's real services, its loss table moved on by a year with its flags in
// place, its depreciation sheet opened with last year's closing values and its provisions' list
// kept without last year's amounts.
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

class BlCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  BlCarryOverFlow() : CarryOverFixture("BL") {}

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

TEST_F(BlCarryOverFlow, TheBaselLandschaftRulesCarryTheLossTableTheSheetsAndTheList) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  for (const char* group : {"GHS", "E10", "E20", "SA0"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;

  // Both columns of the loss table move on by one year; last year's results close them. The
  // flags stay where they were.
  const core::ValueArrays ghd = page(id, "GHS", "D");
  const struct {
    int field;
    const char* value;
  } losses[] = {{17, "-12000"}, {18, "-11000"}, {19, ""},      {20, ""},      {21, "-9000"},  {22, "-8800"},  {23, "-15000"},
                {24, "-14000"}, {25, "-4000"},  {26, "-3900"}, {27, "-30000"}, {28, "-29000"}, {29, "-20000"}, {30, "-21000"}};
  for (const auto& loss : losses) EXPECT_EQ(ghd.VN(0, loss.field), QLatin1String(loss.value)) << "GHD N" << loss.field;
  EXPECT_EQ(ghd.VD(0, 3), QStringLiteral("1")) << "a flag keeps its place";
  EXPECT_EQ(ghd.VD(0, 7), QStringLiteral("0")) << "the newest year's two values differ";
  EXPECT_EQ(ghd.VA(0, 16), QStringLiteral("Birsmatt"));
  EXPECT_EQ(page(id, "GHS", "B").VA(0, 3), QStringLiteral("Spritzguss und Formenbau"));

  // EB 01: last year's closing values open the line; its text and rate stay.
  const core::ValueArrays e1a = page(id, "E10", "A");
  EXPECT_EQ(e1a.VA(0, 5), QStringLiteral("Spritzgussmaschinen"));
  EXPECT_EQ(e1a.VN(0, 0), QStringLiteral("64000"));
  EXPECT_EQ(e1a.VN(0, 2), QStringLiteral("80000"));
  EXPECT_EQ(e1a.VN(0, 5), QStringLiteral("20"));
  EXPECT_EQ(e1a.VN(0, 8), QString()) << "last year's closing values are not this year's";

  // EB 02: the thirds move on; the list keeps its lines, last year's release in the column of
  // the balance carried, the other amounts emptied.
  const core::ValueArrays e2a = page(id, "E20", "A");
  EXPECT_EQ(e2a.VN(0, 60), QStringLiteral("1500"));
  EXPECT_EQ(e2a.VN(0, 72), QStringLiteral("900"));
  EXPECT_EQ(e2a.VA(0, 16), QStringLiteral("Rückstellungen gemäss Aufstellung"));
  EXPECT_EQ(schedule(id, "E20E2AVA015"),
            (QStringList{"Garantierückstellung\t\t\t\t3000\t", "Prozessrisiko\t\t\t\t\t"}));

  // The new return's loss table, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  forms::Formular& carriedGhd = openPage("GHS GHD");
  carriedGhd.resize(1000, 1500);
  QApplication::processEvents();
  EXPECT_TRUE(carriedGhd.grab().save(folder + QStringLiteral("/bl-carried-GHD.png")));
}

}  // namespace
