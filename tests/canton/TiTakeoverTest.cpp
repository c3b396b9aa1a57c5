// The Ticino previous-year takeover through the carry-over window's real services: last year's
// pages and schedules of a small old return in memory, the new return's pages and schedules
// written into a fresh TI/TI15J.MDB.
#include "tests/canton/TakeoverFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TicinoFixture.h"

#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 38;
constexpr std::int32_t kNew = 63;

class TiTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::TicinoFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void listColumns() override {
    for (const char* key : {"WJVWJAVA001", "WJVWJAVA009", "WJVWJAVN072", "GHSGHDVA000"}) columns(QLatin1String(key), 6);
    for (const char* key : {"WJVWJBVA002", "WJVWJBVA012", "WJVWJBVA022", "WJVWJBVA032", "B00B2BVA006", "B00B2BVA022"})
      columns(QLatin1String(key), 5);
  }
  static QString firstRow(const char* key) { return newSchedule(QLatin1String(key)).value(0); }
};

// Last year's results open the newest year of the loss table; the second row's link is
// switched off only when the two differ as text.
TEST_F(TiTakeoverTest, LastYearsResultsOpenTheNewestYear) {
  struct Case {
    const char* group;
    const char* first;   // old GHB R002 / VJB R004
    const char* second;  // old GHB R008 / VJB R010
    const char* flag;
  };
  const Case cases[] = {
      {"GHS", "-5000", "-4000", "0"}, {"GHS", "1000", "1000.00", "0"}, {"GHS", "-5000", "-5000", ""}, {"GHS", "", "", ""},
      {"VJS", "-300", "-200", "0"},   {"VJS", "-300", "-300", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + c.first + "/" + c.second);
    const bool main = QLatin1String(c.group) == QLatin1String("GHS");
    oldValues(c.group, kB,
              {QStringLiteral("R%1=%2").arg(main ? 2 : 4, 3, 10, QLatin1Char('0')).arg(QLatin1String(c.first)),
               QStringLiteral("R%1=%2").arg(main ? 8 : 10, 3, 10, QLatin1Char('0')).arg(QLatin1String(c.second))});
    oldValues(c.group, kD, {"N006=old", "N014=old", "D006=1"});
    services_->forms.clear();
    tick({c.group});
    EXPECT_TRUE(takeOver());
    const auto d = newPage(QLatin1String(c.group), kD);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->VN(kD, 6), QLatin1String(c.first));
    EXPECT_EQ(d->VN(kD, 14), QLatin1String(c.second));
    EXPECT_EQ(d->VD(kD, 6), QLatin1String(c.flag));
  }
  // Modulo B's single row takes last year's result.
  oldValues("GMS", kB, {"R002=-800"});
  services_->forms.clear();
  tick({"GMS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newPage(QStringLiteral("GMS"), kD)->VN(kD, 6), QStringLiteral("-800"));
}

TEST_F(TiTakeoverTest, ThePartnershipsDatesMoveOnByAYear) {
  const struct {
    const char* old;
    const char* carried;
  } cases[] = {{"01.01.2015", "01.01.2016"}, {"31.12.2014", "31.12.2015"}, {"Anfang", ""}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old);
    oldValues("COA", kA, {QStringLiteral("A019=") + QLatin1String(c.old), QStringLiteral("A020=") + QLatin1String(c.old)});
    services_->forms.clear();
    tick({"COA"});
    EXPECT_TRUE(takeOver());
    const auto a = newPage(QStringLiteral("COA"), kA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->VA(kA, 19), QLatin1String(c.carried));
    EXPECT_EQ(a->VA(kA, 20), QLatin1String(c.carried));
  }
}

// The lists keep their lines: the securities without last year's figures (columns 3 to 6), the
// debts without columns 4 and 5 and, unless "Schuldbetrag übernehmen" is ticked, column 3; the
// real estate of Allegato 7 without column 5 on every sheet; the loss table's own list as it
// stands. The list pages are stored empty.
TEST_F(TiTakeoverTest, TheSchedulesFollowTheirColumnRules) {
  const QString row5 = QStringLiteral("c1\tc2\tc3\tc4\tc5");
  const QString row6 = QStringLiteral("c1\tc2\tc3\tc4\tc5\tc6");
  const struct {
    bool ticked;
    const char* debts;
  } boxes[] = {{true, "c1\tc2\tc3\t\t"}, {false, "c1\tc2\t\t\t"}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.ticked);
    for (const char* key : {"WJVWJBVA002", "WJVWJBVA012", "WJVWJBVA022", "WJVWJBVA032", "B00B2BVA006", "B00B2BVA022",
                            "B01B2BVA006"})
      oldSchedule(QLatin1String(key), {row5});
    for (const char* key : {"WJVWJAVA001", "WJVWJAVA009", "WJVWJAVN072"}) oldSchedule(QLatin1String(key), {row6});
    oldSchedule(QStringLiteral("GHSGHDVA000"), {row6, QStringLiteral("d1\td2\td3\td4\td5\td6")});
    oldValues("WJV", kA, {"A000=not carried", "N000=5"});
    services_->forms.clear();
    services_->checkbox[2] = box.ticked;
    tick({"WJV", "B00", "GHS"});
    EXPECT_TRUE(takeOver());
    for (const char* key : {"WJVWJBVA002", "WJVWJBVA012", "WJVWJBVA022", "WJVWJBVA032"})
      EXPECT_EQ(firstRow(key).section(QLatin1Char('\t'), 0, 4), QLatin1String(box.debts)) << key;
    for (const char* key : {"WJVWJAVA001", "WJVWJAVA009", "WJVWJAVN072"})
      EXPECT_EQ(firstRow(key).section(QLatin1Char('\t'), 0, 5), QStringLiteral("c1\tc2\t\t\t\t")) << key;
    for (const char* key : {"B00B2BVA006", "B00B2BVA022", "B01B2BVA006"})
      EXPECT_EQ(firstRow(key).section(QLatin1Char('\t'), 0, 4), QStringLiteral("c1\tc2\tc3\tc4\t")) << key;
    const QStringList losses = newSchedule(QStringLiteral("GHSGHDVA000"));
    ASSERT_EQ(losses.size(), 2);
    EXPECT_EQ(losses[0].section(QLatin1Char('\t'), 0, 5), row6);
    EXPECT_EQ(losses[1].section(QLatin1Char('\t'), 0, 5), QStringLiteral("d1\td2\td3\td4\td5\td6"));
    for (const int page : {kA, kB}) EXPECT_EQ(carried("WJV", page), QStringList()) << page;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Every sheet of a series is stored, one last year lacked empty; only the first sheet of
// Allegato 3 has page B.
TEST_F(TiTakeoverTest, EverySheetOfASeriesIsStoredAndOnlyTheFirstDepreciationSheetHasPageB) {
  oldValues("A00", kB, {"A000=provision"});
  oldValues("A03", kA, {"A000=third"});
  oldValues("A03", kB, {"A000=never there"});
  tick({"A00", "B00", "SA0"});
  EXPECT_TRUE(takeOver());
  for (int n = 0; n <= 7; ++n) {
    const QString sheet = QStringLiteral("A%1").arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(newPage(sheet, kA)) << sheet.toStdString();
    EXPECT_EQ(newPage(sheet, kB).has_value(), n == 0) << sheet.toStdString();
  }
  EXPECT_EQ(carried("A00", kB), QStringList{"A000=provision"});
  EXPECT_EQ(carried("A03", kA), QStringList{"A000=third"});
  EXPECT_EQ(carried("A01", kA), QStringList());
  for (int n = 0; n <= 9; ++n)
    for (const int page : {kA, kB}) EXPECT_TRUE(newPage(QStringLiteral("B%1").arg(n, 2, 10, QLatin1Char('0')), page)) << n;
  for (int n = 0; n <= 6; ++n)
    for (const int page : {kA, kB}) EXPECT_TRUE(newPage(QStringLiteral("SA%1").arg(n), page)) << n;
  EXPECT_FALSE(newPage(QStringLiteral("SA7"), kA));
}

// A failing store is shown with the form's code; the sheets after the failing one are left
// untouched, and the next ticked groups still go on.
TEST_F(TiTakeoverTest, AFailingSheetStopsItsSeriesAndTheNextGroupsGoOn) {
  oldValues("B00", kA, {"A000=a"});
  oldValues("B02", kA, {"A000=c"});
  oldValues("GHS", kA, {"A013=g"});
  services_->failingGroup = QStringLiteral("B01");
  tick({"B00", "GHS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nB2"));
  EXPECT_TRUE(newPage(QStringLiteral("B00"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("B01"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("B02"), kA));
  EXPECT_EQ(carried("GHS", kA), QStringList{"A013=g"});
}

}  // namespace
