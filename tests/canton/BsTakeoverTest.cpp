// The Basel-Stadt previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh BS/BS15J.MDB.
#include "tests/canton/ProgramYearFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/Globals.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "transfer/CarryOverContext.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 23;
constexpr std::int32_t kNew = 63;

// Lists each schedule these tests carry with its number of columns, which the rows written by the
// tests match. A schedule without a definition makes the takeover fail, as the last test shows by
// removing one.
class BsTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::BaselFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void listColumns() override {
    // The letters go in twice, before and after the sheet digit: SJ with AVA007 becomes
    // SJ0SJAVA007.
    for (const char* x : {"SJ", "SS"})
      for (const char* tail : {"AVA007", "AVA009", "AVA029", "BVA000", "BVA020", "BVA027"})
        columns(QLatin1String(x) + QStringLiteral("0") + QLatin1String(x) + QLatin1String(tail), 7);
    for (const char* key : {"WJ0WJAVA007", "WJ0WJAVA039", "WJ0WJAVA059", "WJ0WJBVA000", "VV0VVBVD005", "AEAAEAVA007"})
      columns(QLatin1String(key), 7);
    columns(QStringLiteral("VV0VVBVA068"), 3);
    columns(QStringLiteral("AEAAEAVA023"), 3);
    columns(QStringLiteral("AEAAEAVA029"), 5);
    columns(QStringLiteral("AEAAEAVA047"), 3);
  }
};

TEST_F(BsTakeoverTest, TheMainReturnMovesItsLossTablesUpOneYear) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 9) = QStringLiteral("Rheinbord Apparatebau AG");
    v.VA(kA, 28) = QStringLiteral("not carried");
    v.VA(kA, 42) = QStringLiteral("Treuhand");
    v.VA(kA, 43) = QStringLiteral("not carried");
    v.VN(kA, 3) = QStringLiteral("777");
  });
  // Both tables move down by one index. The amounts 100 to 600 from fields 63 to 68 land in 62 to
  // 67, and the -5000 of field 24 fills the freed 68. In the same way 71 to 76 land in 70 to 75,
  // and the -70 of field 51 goes to 76. Old field 62 has no place left in the new table, so its
  // text disappears.
  oldPage(QStringLiteral("GHS"), kB, [](core::ValueArrays& v) {
    for (int i = 63; i <= 68; ++i) v.VN(kB, i) = QString::number(100 * (i - 62));
    v.VN(kB, 24) = QStringLiteral("-5000");
    for (int i = 71; i <= 76; ++i) v.VN(kB, i) = QString::number(10 * (i - 70));
    v.VN(kB, 51) = QStringLiteral("-70");
    v.VN(kB, 62) = QStringLiteral("dropped");
    v.VA(kB, 12) = QStringLiteral("Bemerkung");
  });
  // These values change their place: VR 4 and 5 go to page B as VN 0 and 1, while VN 99 and 100
  // are added into VN 47 of page C. VN 102, 108 and 110 arrive there as 48, 50 and 51.
  oldPage(QStringLiteral("GHS"), kC, [](core::ValueArrays& v) {
    v.VR(kC, 4) = QStringLiteral("250000");
    v.VR(kC, 5) = QStringLiteral("30000");
    v.VN(kC, 99) = QStringLiteral("1200.75");
    v.VN(kC, 100) = QStringLiteral("300.50");
    v.VN(kC, 102) = QStringLiteral("-0.5");
    v.VN(kC, 108) = QStringLiteral("4000");
    v.VN(kC, 110) = QStringLiteral("5000");
  });
  oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
    v.VA(kD, 37) = QStringLiteral("Basel");
    v.VA(kD, 36) = QStringLiteral("not carried");
  });
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  EXPECT_EQ(filled(*newPage(QStringLiteral("GHS"), kA), kA),
            (QStringList{"A009=Rheinbord Apparatebau AG", "A042=Treuhand"}));
  const auto b = newPage(QStringLiteral("GHS"), kB);
  ASSERT_TRUE(b);
  QStringList first, second;
  for (int i = 62; i <= 68; ++i) first << b->VN(kB, i);
  for (int i = 70; i <= 76; ++i) second << b->VN(kB, i);
  EXPECT_EQ(first, (QStringList{"100", "200", "300", "400", "500", "600", "-5000"}));
  EXPECT_EQ(second, (QStringList{"10", "20", "30", "40", "50", "60", "-70"}));
  EXPECT_EQ(b->VN(kB, 0), QStringLiteral("250000"));
  EXPECT_EQ(b->VN(kB, 1), QStringLiteral("30000"));
  EXPECT_EQ(b->VA(kB, 12), QStringLiteral("Bemerkung"));
  // The old amount of field 24 now stands only in the table, at 68; its own field starts the new
  // year empty.
  EXPECT_EQ(b->VN(kB, 24), QString());
  const auto c = newPage(QStringLiteral("GHS"), kC);
  ASSERT_TRUE(c);
  // The cut comes after the addition: 1200.75 + 300.50 = 1501.25 gives 1501, whereas cutting each
  // amount first would give 1500.
  EXPECT_EQ(c->VN(kC, 47), QStringLiteral("1501")) << "the whole-number part of the sum";
  // Dropping the decimals of -0.5 would give 0; going down to the next whole number gives -1.
  EXPECT_EQ(c->VN(kC, 48), QStringLiteral("-1")) << "cut toward minus infinity";
  EXPECT_EQ(c->VN(kC, 50), QStringLiteral("4000"));
  EXPECT_EQ(c->VN(kC, 51), QStringLiteral("5000"));
  EXPECT_EQ(c->VR(kC, 4), QString());
  EXPECT_EQ(filled(*newPage(QStringLiteral("GHS"), kD), kD), QStringList{"A037=Basel"});
}

// A damaged page is read as empty and named, and the return is not stamped as carried.
TEST_F(BsTakeoverTest, TheSumsOfTheMainReturnStayEmptyWhenLastYearsValuesAreAndADamagedPageIsNamed) {
  // Puts the bad content straight into the old return's store, since oldPage would write a
  // readable page.
  old_.formulare[kB][QStringLiteral("ghs")] = core::fnEnDeCr(QStringLiteral("kein Wert\xFE\xFE\xFF"));
  oldPage(QStringLiteral("GHS"), kC, [](core::ValueArrays& v) { v.VN(kC, 108) = QStringLiteral("4000"); });
  tick({"GHS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            QStringLiteral("Die Seite GHS B des Vorjahres ist beschädigt und wurde leer gelesen 3049\nGHS"));
  EXPECT_TRUE(stamps().isEmpty());
  // The damage to page B does not stop page C: its 4000 still arrives. The sums whose old fields
  // were empty stay empty and do not become "0", which would show up in this list.
  EXPECT_EQ(filled(*newPage(QStringLiteral("GHS"), kC), kC), QStringList{"N050=4000"});
  const auto b = newPage(QStringLiteral("GHS"), kB);
  ASSERT_TRUE(b) << "stored, empty";
  EXPECT_TRUE(filled(*b, kB).isEmpty());
}

// The lists store their pages empty and carry their schedules with the amounts emptied; the
// debts lists keep the debt amount only when the window's box says so.
TEST_F(BsTakeoverTest, ListsStoreEmptyPagesAndCarryTheirSchedulesByTheirMasks) {
  // Each cell is named after its column, so the expected texts show directly which columns survive
  // and where they land.
  const QString row7 = QStringLiteral("c1\tc2\tc3\tc4\tc5\tc6\tc7");
  const QString row3 = QStringLiteral("c1\tc2\tc3");
  for (const char* key : {"WJ0WJAVA007", "WJ0WJBVA000", "VV0VVBVD005"}) oldSchedule(QLatin1String(key), {row7});
  oldSchedule(QStringLiteral("VV0VVBVA068"), {row3});
  oldPage(QStringLiteral("WJ0"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("not carried"); });
  tick({"WJ0", "VV0"});
  EXPECT_TRUE(takeOver());
  // Only page A of WJ0 had an old page, and yet both pages of both lists must be stored.
  for (const char* group : {"WJ0", "VV0"})
    for (const int page : {kA, kB}) {
      const auto stored = newPage(QLatin1String(group), page);
      ASSERT_TRUE(stored) << group << page;
      EXPECT_TRUE(filled(*stored, page).isEmpty()) << group << page;
    }
  // Columns 4, 6 and 7 are emptied but keep their tabs, so c5 remains in the fifth column.
  for (const char* key : {"WJ0WJAVA007", "WJ0WJBVA000", "VV0VVBVD005"})
    EXPECT_EQ(newSchedule(QLatin1String(key)), QStringList{"c1\tc2\tc3\t\tc5\t\t"}) << key;
  EXPECT_EQ(newSchedule(QStringLiteral("VV0VVBVA068")), QStringList{"c1\tc2\t"});

  // The box decides about column 3 alone; column 5 is emptied in both cases.
  const struct {
    bool ticked;
    const char* amounts;
  } boxes[] = {{true, "c1\tc2\tc3\tc4\t\tc6\tc7"}, {false, "c1\tc2\t\tc4\t\tc6\tc7"}};
  for (const char* x : {"SJ", "SS"})
    for (const auto& box : boxes) {
      const QString prefix = QLatin1String(x) + QStringLiteral("0") + QLatin1String(x);
      for (const char* tail : {"AVA007", "AVA009", "AVA029", "BVA000", "BVA020", "BVA027"}) oldSchedule(prefix + QLatin1String(tail), {row7});
      // Clearing the rows leaves only the form ticked below for this round, so the result depends
      // on this box setting alone.
      services_->forms.clear();
      services_->checkbox[2] = box.ticked;
      tick({x == QLatin1String("SJ") ? "SJ0" : "SS0"});
      EXPECT_TRUE(takeOver());
      const std::string name = std::string(x) + (box.ticked ? " ticked" : " unticked");
      for (const char* tail : {"AVA009", "AVA029", "BVA000"})
        EXPECT_EQ(newSchedule(prefix + QLatin1String(tail)), QStringList{QLatin1String(box.amounts)}) << name << tail;
      // These two schedules lose column 2 whether or not the box is ticked. Only the first three
      // columns are compared here.
      for (const char* tail : {"AVA007", "BVA020"})
        EXPECT_EQ(newSchedule(prefix + QLatin1String(tail)).value(0).section(QLatin1Char('\t'), 0, 2), QStringLiteral("c1\t\tc3"))
            << name << tail;
      // Old columns 1, 3 and 5 land in new columns 1, 2 and 5.
      EXPECT_EQ(newSchedule(prefix + QStringLiteral("BVA027")).value(0).section(QLatin1Char('\t'), 0, 5),
                QStringLiteral("c1\tc3\t\t\tc5\t"))
          << name;
      EXPECT_TRUE(newPage(QLatin1String(x) + QLatin1Char('0'), kB)) << name;
    }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(BsTakeoverTest, TheIncomeStatementsScheduleMovesItsSeventhColumnToTheSecond) {
  // Column 7 replaces column 2, columns 1 and 5 stay, and the rest are emptied. The first row's
  // "2" thus gives way to "20", and "1/4" moves as text without being worked out.
  oldSchedule(QStringLiteral("AEAAEAVA007"),
              {QStringLiteral("Warenertrag\t2\t3\t4\t50000\t6\t20"), QStringLiteral("Dienstleistung\t\t\t\t1200\t\t1/4")});
  oldSchedule(QStringLiteral("AEAAEAVA023"), {QStringLiteral("a\tb\tc")});
  oldPage(QStringLiteral("AEA"), kA, [](core::ValueArrays& v) {
    // Every text carries its own index, so the result shows which of the ten fields are kept: 7,
    // 20, 23 and 63. The amount in VN 0 is not carried either.
    for (const int i : {6, 7, 20, 21, 23, 45, 46, 61, 63, 64}) v.VA(kA, i) = QStringLiteral("t%1").arg(i);
    v.VN(kA, 0) = QStringLiteral("1000");
  });
  tick({"AEA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newSchedule(QStringLiteral("AEAAEAVA007")),
            (QStringList{"Warenertrag\t20\t\t\t50000\t\t", "Dienstleistung\t1/4\t\t\t1200\t\t"}));
  EXPECT_EQ(newSchedule(QStringLiteral("AEAAEAVA023")).value(0).section(QLatin1Char('\t'), 0, 1), QStringLiteral("a\t"));
  EXPECT_EQ(filled(*newPage(QStringLiteral("AEA"), kA), kA), (QStringList{"A007=t7", "A020=t20", "A023=t23", "A063=t63"}));
}

TEST_F(BsTakeoverTest, AFourSheetFormStoresEverySheetAndGlSwitchesOffItsLink) {
  // Only two of the four sheets exist in the old return, and only GL0 is ticked below. That one
  // row must still store GL0 to GL3, with field D001 set to "0" even on the sheets that had no old
  // page.
  for (const char* sheet : {"GL0", "GL1"})
    oldPage(QLatin1String(sheet), kA, [sheet](core::ValueArrays& v) {
      v.VA(kA, 6) = QLatin1String(sheet);
      v.VA(kA, 12) = QStringLiteral("not carried");
      v.VD(kA, 1) = QStringLiteral("1");
    });
  tick({"GL0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(filled(*newPage(QStringLiteral("GL0"), kA), kA), (QStringList{"A006=GL0", "D001=0"}));
  EXPECT_EQ(filled(*newPage(QStringLiteral("GL1"), kA), kA), (QStringList{"A006=GL1", "D001=0"}));
  for (const char* sheet : {"GL2", "GL3"}) {
    const auto stored = newPage(QLatin1String(sheet), kA);
    ASSERT_TRUE(stored) << sheet;
    EXPECT_EQ(filled(*stored, kA), QStringList{"D001=0"}) << sheet;
  }
}

// Unticked rows are skipped, keys without a rule go to the federal takeover with both options
// off, and the date is stamped even when no row is ticked.
TEST_F(BsTakeoverTest, TheWalkHandsUnknownKeysToTheFederalTakeoverAndStampsTheDate) {
  oldPage(QStringLiteral("HJA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("Liegenschaft"); });
  oldPage(QStringLiteral("VSA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("federal"); });
  // Added by hand because the row has to be present but unticked.
  services_->forms.push_back({false, QString(), QStringLiteral("HJA")});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"}) << "no row ticked, still stamped";
  EXPECT_FALSE(newPage(QStringLiteral("HJA"), kA)) << "an unticked row";

  tick({"VSA"});
  // Moving the clock on by a week tells the second stamp from the first; the new date is added and
  // the earlier one stays.
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(services_->federal, QStringList{"VSA"});
  EXPECT_FALSE(services_->federalOptions);
  EXPECT_EQ(stamps(), (QStringList{"02.03.2015", "09.03.2015"}));

  // The stamp depends on this flag and not on the result of the run: takeOver still returns true,
  // but the number of stamps stays at 2.
  transfer::carryOverFlags().blnSuccessful = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps().size(), 2) << "no success reported: no stamp";
}

TEST_F(BsTakeoverTest, AFailingFormIsNamedWithItsCodeAndTheNextRowIsCarried) {
  oldPage(QStringLiteral("HJA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("Liegenschaft"); });
  tick({"GW0", "HJA"});
  // The error strikes at the second sheet of GW. GW0 has already been written and is not taken
  // back, GW2 is no longer tried, and the walk goes on with the HJA row.
  services_->failingGroup = QStringLiteral("GW1");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message joins the error's text and number, with the form's two letters on the next line.
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nGW"));
  EXPECT_TRUE(newPage(QStringLiteral("GW0"), kA)) << "stored before the error";
  EXPECT_FALSE(newPage(QStringLiteral("GW2"), kA)) << "the remaining sheets are skipped";
  EXPECT_EQ(newPage(QStringLiteral("HJA"), kA)->VA(kA, 0), QStringLiteral("Liegenschaft"));
  EXPECT_TRUE(stamps().isEmpty()) << "a return with a failed form is not stamped as carried";
}

TEST_F(BsTakeoverTest, AScheduleWithoutDefinitionIsNamedAndTheFormsOtherSchedulesAreCarried) {
  // Takes away the definition that listColumns supplied, while the old return still has rows for
  // this schedule.
  schedules::scheduleState().gAufstellungen.Remove(QStringLiteral("AEAAEAVA007"));
  oldSchedule(QStringLiteral("AEAAEAVA007"), {QStringLiteral("a\tb\tc\td\te\tf\tg")});
  oldSchedule(QStringLiteral("AEAAEAVA029"), {QStringLiteral("a\tb\tc\td\te")});
  tick({"AEA"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Die Aufstellung AEAAEAVA007 ist nicht definiert 91\nAE"));
  EXPECT_TRUE(newSchedule(QStringLiteral("AEAAEAVA007")).isEmpty());
  // Unlike a page that cannot be stored, a schedule that fails does not end its form: the next
  // schedule is carried with column 4 emptied, and page A is stored. The failure still keeps the
  // return from being stamped.
  EXPECT_EQ(newSchedule(QStringLiteral("AEAAEAVA029")).value(0).section(QLatin1Char('\t'), 0, 4), QStringLiteral("a\tb\tc\t\te"));
  EXPECT_TRUE(newPage(QStringLiteral("AEA"), kA));
  EXPECT_TRUE(stamps().isEmpty());
}

}  // namespace
