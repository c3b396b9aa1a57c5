/*
 * Checks how GrTakeover carries the forms of one return into the next year's, with a recording
 * double in place of its services. A test fills old(group) with last year's values, calls one
 * routine or run(), then reads got(group) for what was stored and calls for the order of reads,
 * schedule copies and stores. The old return has id 7 and the new one id 8, which is why recorded
 * stores end in 8. run() walks the ticked rows of the form list, reports a failing routine in a
 * message box and goes on with the next row.
 */
#include "GrisonsFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/RecordingTakeoverServices.h"

#include "canton/gr/GrTakeover.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <QDateTime>

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

namespace {

using canton::gr::GrTakeover;
using canton_testing::allEmpty;

using namespace canton_testing::page_rows;

// The shared recording services with the return kind, the window's success, the debt-amount
// box, a failing form list and the forms filled last year, recording its schedule and MA calls.
class TakeoverDouble final : public canton_testing::RecordingTakeoverServices {
 public:
  // The GH and VE routines work under kind 1, the KJ routine under kind 3; a test of a partnership
  // has to change it first.
  std::int16_t kind = 1;
  bool successful = true;
  bool debtAmounts = false;
  bool failingList = false;

  std::vector<FormRow> formList() override {
    // Thrown before any row is handed out, so the walk itself fails and not a single form's
    // routine.
    if (failingList) throw core::Error(3021, QStringLiteral("No current record"));
    return rows;
  }
  bool blnSuccessful() override { return successful; }
  std::int16_t gJurTyp() override { return kind; }
  // Only box 2 follows debtAmounts; any other index reads as unticked.
  bool Checkbox(int index) override { return index == 2 && debtAmounts; }
  bool Form_Erfasst(const QString& group, const QString&, std::int32_t) override { return oldPages.count(group) > 0; }
  QString UebernahmeAufstellung(const QString& key, const QString& mask, std::int32_t newId, const QString& map,
                                int oldColumns, const QString& oldKey) override {
    // The new id is written last, after the old key. An empty old key therefore leaves two spaces,
    // as in "[] 0  8", and the expected strings below depend on that.
    calls << QStringLiteral("schedule %1 [%2] [%3] %4 %5 %6").arg(key, mask, map).arg(oldColumns).arg(oldKey).arg(newId);
    return {};
  }
  void MA(std::int32_t oldId, std::int32_t newId, int highest) override {
    calls << QStringLiteral("MA %1 %2 %3").arg(oldId).arg(newId).arg(highest);
  }
};

class GrTakeoverTest : public canton_testing::GrisonsFixture {
 protected:
  TakeoverDouble services;
  // Members are constructed in the order of declaration, so services has to stand above the
  // takeover that receives it.
  GrTakeover takeover{services, 7, 8};

  void tick(std::initializer_list<const char*> groups) {
    // The leading true is the tick; a row with false is passed over by the walk.
    for (const char* group : groups) services.rows.push_back({true, QString(), QLatin1String(group)});
  }
};

TEST_F(GrTakeoverTest, TheMainReturnMovesTheBusinessYearOn) {
  core::ValueArrays& o = services.old("GHS");
  o.VA(kA, 7) = QStringLiteral("Alpina Holz AG");
  o.VA(kA, 44) = QStringLiteral("01.01.2014");
  o.VA(kA, 45) = QStringLiteral("31.12.2014");
  // Cells marked "not carried" sit next to carried ones, so a routine that copied one index too
  // many would be caught.
  o.VA(kA, 48) = QStringLiteral("not carried");
  o.VD(kA, 3) = QStringLiteral("1");
  o.VA(kB, 17) = QStringLiteral("b17");
  o.VA(kB, 18) = QStringLiteral("not carried");
  takeover.UebernahmeFormGH();
  const core::ValueArrays& n = services.got("GHS");
  EXPECT_EQ(n.VA(kA, 7), "Alpina Holz AG");
  // Both dates of the business year move on by one year, 01.01.2014 to 01.01.2015, while the other
  // carried cells are copied as they are.
  EXPECT_EQ(n.VA(kA, 44), "01.01.2015");
  EXPECT_EQ(n.VA(kA, 45), "31.12.2015");
  EXPECT_EQ(n.VA(kA, 48), "");
  EXPECT_EQ(n.VD(kA, 3), "1");
  EXPECT_EQ(n.VA(kB, 17), "b17");
  EXPECT_EQ(n.VA(kB, 18), "");
  EXPECT_EQ(services.callsStarting("schedule"),
            (QStringList{"schedule GHSGHCVA007 [¦1¦] [] 0  8", "schedule GHSGHCVA003 [¦1¦] [] 0  8",
                         "schedule GHSGHCVA005 [¦1¦] [] 0  8", "schedule GHSGHDVA014 [] [] 0  8"}));
  EXPECT_EQ(services.callsStarting("store"), QStringList{"store GHS GH ABCD 8"});

  // Emptying the stored pages keeps the second check from reading the first run's result. A text
  // that is no date is stored as an empty cell, not copied.
  services.stored.clear();
  o.VA(kA, 44) = QStringLiteral("kein Datum");
  takeover.UebernahmeFormGH();
  EXPECT_EQ(services.got("GHS").VA(kA, 44), "");
}

// Page D's two loss lists and switches shift toward the first entry; the last year's computed
// values become the last entries.
TEST_F(GrTakeoverTest, PageDShiftsTheLossListsByOneYear) {
  for (const char* group : {"GHS", "VEA"}) {
    SCOPED_TRACE(group);
    core::ValueArrays& o = services.old(group);
    // Fills cells 0 to 6 with 100 to 700, cells 8 to 14 with 10 to 70 and switches 1 to 7 with d1
    // to d7. The second list starts at 8, so cell 7 belongs to neither.
    for (int i = 0; i <= 6; ++i) {
      o.VN(kD, i) = QString::number(100 * (i + 1));
      o.VN(kD, i + 8) = QString::number(10 * (i + 1));
      o.VD(kD, i + 1) = QStringLiteral("d%1").arg(i + 1);
    }
    o.VA(kD, 38) = QStringLiteral("not carried");
    o.VA(kD, 39) = QStringLiteral("d39");
    o.VR(kB, 6) = QStringLiteral("800");
    o.VR(kB, 7) = QStringLiteral("800");
    // A std::string is needed for the comparisons below; comparing the const char* with a literal
    // would compare addresses.
    std::string expectedGroup = group;
    if (expectedGroup == "GHS")
      takeover.UebernahmeFormGH();
    else
      takeover.UebernahmeFormVE();
    const core::ValueArrays& n = services.got(group);
    QStringList first, second, switches;
    for (int i = 0; i <= 6; ++i) {
      first << n.VN(kD, i);
      second << n.VN(kD, i + 8);
      switches << n.VD(kD, i + 1);
    }
    // Each entry takes the value of the one after it: 100 drops out, 200 moves to the front, and
    // the free last place gets 800 from cell 6 of page B's VR. The second list ends with cell 7 of
    // the same row.
    EXPECT_EQ(first, (QStringList{"200", "300", "400", "500", "600", "700", "800"}));
    EXPECT_EQ(second, (QStringList{"20", "30", "40", "50", "60", "70", "800"}));
    EXPECT_EQ(switches, (QStringList{"d2", "d3", "d4", "d5", "d6", "d7", ""}));
    EXPECT_EQ(n.VA(kD, 38), "");
    EXPECT_EQ(n.VA(kD, 39), "d39");

    // The two computed values now differ, 800 against 750. The last switch becomes "0", whereas
    // equal values left it empty.
    o.VR(kB, 7) = QStringLiteral("750");
    if (expectedGroup == "GHS")
      takeover.UebernahmeFormGH();
    else
      takeover.UebernahmeFormVE();
    EXPECT_EQ(services.got(group).VN(kD, 14), "750");
    EXPECT_EQ(services.got(group).VD(kD, 7), "0");
  }
}

TEST_F(GrTakeoverTest, AFormOfAnotherKindOfReturnIsNotTouched) {
  // Both forms hold data, so an empty call list shows that the kind of return stopped the routine
  // and not a lack of values.
  services.old("GHS").VA(kA, 7) = QStringLiteral("x");
  services.old("KJA").VA(kA, 7) = QStringLiteral("x");
  struct Case {
    std::int16_t kind;
    void (GrTakeover::*routine)();
  };
  // Calls are not cleared between the cases; the one check after the loop covers all four, since a
  // read by any of them would stay in the list.
  for (const Case& c : {Case{3, &GrTakeover::UebernahmeFormGH}, Case{1, &GrTakeover::UebernahmeFormKJ},
                        Case{1, &GrTakeover::UebernahmeFormG3}, Case{6, &GrTakeover::UebernahmeFormGJ}}) {
    services.kind = c.kind;
    (takeover.*c.routine)();
  }
  EXPECT_TRUE(services.calls.isEmpty()) << services.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GrTakeoverTest, FormsMissingLastYearAreStoredEmpty) {
  takeover.UebernahmeFormGO();
  takeover.UebernahmeFormHB();
  takeover.UebernahmeFormBS();
  takeover.UebernahmeFormSS();
  takeover.UebernahmeFormAA();
  // A set ignores the order of storing and any repeated store; the equality below fails on a
  // missing group as well as on an extra one.
  std::set<QString> groups;
  for (const auto& [group, arrays] : services.stored) {
    EXPECT_TRUE(allEmpty(arrays)) << group.toStdString();
    groups.insert(group);
  }
  // Four single forms, fifteen sheets BS0 to BSE, ten G0 sheets and ten A0 sheets make 39 groups.
  std::set<QString> expected{"GOS", "HBL", "SSL", "AAA"};
  for (const QChar c : QStringLiteral("0123456789ABCDE")) expected.insert(QStringLiteral("BS") + c);
  for (int s = 0; s <= 9; ++s) expected.insert(QStringLiteral("G0%1").arg(s));
  for (int s = 0; s <= 9; ++s) expected.insert(QStringLiteral("A0%1").arg(s));
  EXPECT_EQ(groups, expected);
  EXPECT_TRUE(services.callsStarting("schedule").isEmpty());
  // The letters name the stored pages, with a dash for a page left out: "A---" is page A alone,
  // "AB--" pages A and B.
  EXPECT_TRUE(services.calls.contains("store G05 GZ A--- 8"));
  EXPECT_TRUE(services.calls.contains("store A09 AR A--- 8"));
  EXPECT_TRUE(services.calls.contains("store BSE BS AB-- 8"));
}

TEST_F(GrTakeoverTest, SchedulesStartWithTheYearsColumnsEmpty) {
  struct Case {
    bool debtAmounts;
    const char* mask;
  };
  // Both masks have six separators and a 1 in the sixth place. With the debt box unticked, the
  // fourth place carries a 1 too.
  for (const Case& c : {Case{true, "¦¦¦¦¦1¦"}, Case{false, "¦¦¦1¦¦1¦"}}) {
    // The position check below counts from the start of the list, so the calls of the previous
    // case have to go.
    services.calls.clear();
    services.debtAmounts = c.debtAmounts;
    takeover.UebernahmeFormSJ();
    EXPECT_EQ(services.callsStarting("schedule"),
              (QStringList{QStringLiteral("schedule SJVSJAVA000 [%1] [] 0  8").arg(QString::fromUtf8(c.mask)),
                           QStringLiteral("schedule SJVSJBVA000 [%1] [] 0  8").arg(QString::fromUtf8(c.mask))}));
    EXPECT_EQ(services.calls.indexOf(QRegularExpression("^store SJV SJ AB-- 8")), 1);  // stored before
    EXPECT_TRUE(allEmpty(services.got("SJV")));
  }

  services.calls.clear();
  services.old("D2L").VA(kB, 7) = QStringLiteral("not carried");
  services.old("D2L").VA(kB, 9) = QStringLiteral("b9");
  takeover.UebernahmeFormD2();
  takeover.UebernahmeFormD3();
  takeover.UebernahmeFormWJ();
  // The full list fixes the order: D2 and D3 read, copy their schedule and then store, whereas SJ
  // above stores first. WJ reads and copies its schedule but stores no page.
  EXPECT_EQ(services.calls,
            (QStringList{"read D2L AB-- 7", "schedule D2LD2AVN060 [¦¦¦¦¦¦¦1¦1¦1¦1¦1¦¦1¦¦] [] 0  8", "store D2L D2 AB-- 8",
                         "read D3L AB-- 7", "schedule D3LD3AVN084 [¦¦¦1¦1¦¦1¦] [] 0  8", "store D3L D3 AB-- 8",
                         "read WJV AB-- 7", "schedule WJVWJAVN039 [¦¦1¦1¦1¦¦1¦] [] 0  8"}));
  EXPECT_EQ(services.got("D2L").VA(kB, 7), "");
  EXPECT_EQ(services.got("D2L").VA(kB, 9), "b9");
}

TEST_F(GrTakeoverTest, DepreciationOpensWithLastYearsClosingValues) {
  core::ValueArrays& o = services.old("AAA");
  // Closing values in cells 90 to 95 become the opening values in cells 30 to 35. The text "old
  // opening" is there to expose a plain copy of cell 30 onto itself. The categories stay in place,
  // in the odd cells 5 to 15.
  for (int j = 0; j <= 5; ++j) {
    o.VN(kA, 90 + j) = QString::number(1000 + j);
    o.VN(kA, 30 + j) = QStringLiteral("old opening");
    o.VA(kA, 2 * j + 5) = QStringLiteral("cat %1").arg(j);
  }
  o.VN(kB, 1) = QStringLiteral("11");
  o.VN(kB, 5) = QStringLiteral("55");
  o.VA(kB, 22) = QStringLiteral("b22");
  // A numbered sheet follows the same rule as the main form: its cell 92 arrives in cell 32.
  services.old("A03").VN(kA, 92) = QStringLiteral("3092");
  takeover.UebernahmeFormAA();
  const core::ValueArrays& n = services.got("AAA");
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(n.VN(kA, 30 + j), QString::number(1000 + j));
    EXPECT_EQ(n.VA(kA, 2 * j + 5), QStringLiteral("cat %1").arg(j));
  }
  // On page B the amounts move down by one cell, 1 to 0 and 5 to 4, while the text in cell 22
  // keeps its index.
  EXPECT_EQ(n.VN(kB, 0), "11");
  EXPECT_EQ(n.VN(kB, 4), "55");
  EXPECT_EQ(n.VA(kB, 22), "b22");
  EXPECT_EQ(services.got("A03").VN(kA, 32), "3092");
  EXPECT_TRUE(services.calls.contains("schedule AAAAABVA008 [¦¦1¦1¦1¦¦] [¦¦¦¦¦3¦] 0 AAAAABVA008 8"));
}

TEST_F(GrTakeoverTest, PartnershipCarriesItsPartnersAndPageFive) {
  services.kind = 3;
  core::ValueArrays& o = services.old("KJA");
  // Eight partners take seven cells each, so the first list uses cells 0, 7 and so on to 49, and
  // the second the same steps from 56 to 105. Cell 1 lies between two carried cells and must stay
  // empty.
  for (int i = 0; i <= 7; ++i) {
    o.VN(kD, 7 * i) = QStringLiteral("c%1").arg(i);
    o.VN(kD, 7 * i + 56) = QStringLiteral("s%1").arg(i);
  }
  o.VN(kD, 1) = QStringLiteral("not carried");
  services.old("K5A").VA(kA, 27) = QStringLiteral("not carried");
  services.old("K5A").VA(kA, 28) = QStringLiteral("a28");
  takeover.UebernahmeFormKJ();
  const core::ValueArrays& n = services.got("KJA");
  EXPECT_EQ(n.VN(kD, 49), "c7");
  EXPECT_EQ(n.VN(kD, 105), "s7");
  EXPECT_EQ(n.VN(kD, 1), "");
  EXPECT_EQ(services.got("K5A").VA(kA, 27), "");
  EXPECT_EQ(services.got("K5A").VA(kA, 28), "a28");
  // Reads are filtered out, leaving only what is written. KJA has to come first and K5A last, with
  // five further calls between them.
  const QStringList order = services.calls.filter(QRegularExpression("^(store|schedule)"));
  EXPECT_EQ(order.first(), "store KJA KJ ABCD 8");
  EXPECT_EQ(order.last(), "store K5A K5 A--- 8");
  EXPECT_EQ(order.size(), 7);
}

TEST_F(GrTakeoverTest, TheWalkDispatchesAndReportsFailures) {
  // Four ways through the walk: MA0 goes to MA, ZZA to the general EG_Formulare, VEA fails, and
  // HJ0 after it proves that the failure does not end the walk.
  tick({"MA0", "ZZA", "VEA", "HJ0"});
  services.rows.push_back({false, QString(), QStringLiteral("WJV")});
  services.successful = false;  // no stamp
  // One answer for each of the two message boxes that the two runs raise.
  dialogs().msgBoxAnswers = {1, 1};
  services.failingGroup = QStringLiteral("VEA");
  EXPECT_FALSE(takeover.run());
  EXPECT_EQ(services.calls.first(), "MA 7 8 9");
  EXPECT_EQ(services.calls.at(1), "EG_Formulare ZZA 7 8 0 0");
  EXPECT_TRUE(services.calls.contains("store HJ0 HJ AB-- 8"));
  EXPECT_TRUE(services.callsStarting("read WJV").isEmpty());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message ends with the code of the form whose routine failed, here VE.
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record 3021\nVE"));

  dialogs().msgBoxes.clear();
  // When the list itself fails, the message ends with the name of the walk, as there is no form to
  // name.
  services.failingList = true;
  EXPECT_FALSE(takeover.run());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral("\nUebernahmeFormulare")));
}

// The date of the takeover goes into UEBERNAHME of the new return's database: the blank first
// row of the template first, then a row per takeover; a failed routine still stamps, a
// failed walk does not.
TEST_F(GrTakeoverTest, TheTakeoverIsStampedIntoTheFormDataDatabase) {
  auto created = platform::Database::create(dir() + QStringLiteral("GR15J.mdb"));
  ASSERT_TRUE(created.ok());
  // The takeover finds the database through this global, so it has to be in place before run().
  core::gProjDB() = std::move(created).value();
  platform::Database& db = *core::gProjDB();
  ASSERT_TRUE(db.execute(QStringLiteral("CREATE TABLE UEBERNAHME (Datum TEXT(12))")).ok());
  ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES ('  ')")).ok());
  auto dates = [&db] {
    QStringList held;
    // Ordering by rowid returns the rows as they were inserted, so the list shows which stamp came
    // first.
    const platform::SqlRows rows = db.select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")).value();
    for (const auto& row : rows.rows) held << row.at(0).toString();
    return held;
  };
  tick({"VEA"});
  // The fixed clock makes the stamp predictable: 2 March 2015 is written as "02.03.2015". A single
  // date in the list means the blank row was filled and no second one added.
  platform::clock::fix(QDateTime(QDate(2015, 3, 2), QTime(10, 0)));
  EXPECT_TRUE(takeover.run());
  EXPECT_EQ(dates(), QStringList{"02.03.2015"});

  // The run returns false because of VEA, yet a second row appears with the new date.
  services.failingGroup = QStringLiteral("VEA");
  dialogs().msgBoxAnswers = {1};
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(10, 0)));
  EXPECT_FALSE(takeover.run());
  EXPECT_EQ(dates(), (QStringList{"02.03.2015", "09.03.2015"}));

  services.failingList = true;
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(takeover.run());
  EXPECT_EQ(dates().size(), 2);

  // A run without failures returns true but adds no row while blnSuccessful is false, so the
  // return value does not tell whether a stamp was written.
  services.failingList = false;
  services.failingGroup.clear();
  services.successful = false;
  EXPECT_TRUE(takeover.run());
  EXPECT_EQ(dates().size(), 2);
  // db and dates refer to this database and must not be used after the reset. The database and the
  // fixed clock are global, so both are given up here.
  core::gProjDB().reset();
  platform::clock::release();
}

}  // namespace
