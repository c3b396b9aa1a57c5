/*
 * Checks how one year's Geneva return is carried into the next, without a database: old cells are
 * planted in a recording double, a takeover routine runs, and the stored cells, the schedule calls
 * and the new master values are compared. Old values go in through old() by sheet name, and got()
 * gives what the routine stored for that sheet. What the routine asks for beyond cells ends up as
 * text lines in one call list, so the order of calls is checked as well as their content. That
 * list grows across routines, so a test that checks several in turn clears it in between.
 */
#include "GenevaFixture.h"
#include "tests/canton/RecordingTakeoverServices.h"

#include "canton/ge/GeTakeover.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton::ge::GeTakeover;
using canton_testing::allEmpty;

// The mark expected in text cell (1, 11) of sheet EA2 when its old number cell (1, 48) holds an
// amount.
const QString kTick(QChar(252));

// The shared recording services with the debt-amount option, the schedules' masks and the
// master values this takeover sets.
class TakeoverDouble final : public canton_testing::RecordingTakeoverServices {
 public:
  // Read by the takeover through schuldbetragUebernehmen(); it decides whether the debts page
  // keeps its amount and which masks its schedules get.
  bool option = false;
  // Column name to last value written. A column that was never written stays absent, which is not
  // the same as one written with an empty value.
  QHash<QString, QString> master;

  bool schuldbetragUebernehmen() override { return option; }
  QString UebernahmeAufstellung(const QString& key, const QString& mask, std::int32_t, const QString& map, int oldColumns,
                                const QString&) override {
    // The brackets keep an empty mask or map visible in the recorded line. The record number and
    // the last argument are not recorded, so no expectation here covers them.
    calls << QStringLiteral("schedule %1 [%2] [%3] %4").arg(key, mask, map).arg(oldColumns);
    return {};
  }
  void setNewMasterValue(const QString& column, const QString& value) override { master.insert(column, value); }
};

class GeTakeoverTest : public canton_testing::GenevaFixture {
 protected:
  TakeoverDouble services;
  // Must stay declared after services, which it is built on, because members are initialised in
  // declaration order. 7 is the old return, seen in the read lines, and 8 the new one, seen in the
  // store lines.
  GeTakeover takeover{services, 7, 8};
};

TEST_F(GeTakeoverTest, TheMainReturnCarriesItsCellsAndTheNextBusinessYear) {
  core::ValueArrays& o = services.old("GHS");
  // Each cell gets a value naming its own index, so a moved cell shows where it came from: "a17"
  // found in cell 16 has moved down by one.
  for (int i = 0; i <= 36; ++i) o.VA(0, i) = QStringLiteral("a%1").arg(i);
  o.VA(0, 19).clear();
  o.VA(0, 18) = QStringLiteral("kept 18");
  o.VA(0, 33) = QStringLiteral("01.07.2013");
  o.VA(0, 34) = QStringLiteral("30.06.2014");
  o.VA(0, 37) = QStringLiteral("not carried");
  o.VA(0, 45) = QStringLiteral("a45");
  o.VA(0, 46) = QStringLiteral("a46");
  o.VA(0, 47) = QStringLiteral("a47");
  o.VN(1, 0) = QStringLiteral("-500");
  for (int i = 0; i <= 12; ++i) o.VN(3, i) = QString::number(100 + i);
  o.VA(3, 22) = QStringLiteral("d22");
  o.VN(2, 10) = QStringLiteral("1010");
  o.VN(2, 13) = QStringLiteral("1013");
  o.VN(2, 14) = QStringLiteral("not carried");
  takeover.UebernahmeFormGH();

  core::ValueArrays& n = services.got("GHS");
  EXPECT_EQ(n.VA(0, 0), "a0");
  EXPECT_EQ(n.VA(0, 16), "a17");
  EXPECT_EQ(n.VA(0, 17), "");
  EXPECT_EQ(n.VA(0, 18), "kept 18");
  EXPECT_EQ(n.VA(0, 31), "a31");
  // The business year's dates leave the sheet and go to the master data one year on: 01.07.2013 to
  // 30.06.2014 becomes 01.07.2014 to 30.06.2015.
  EXPECT_EQ(n.VA(0, 33), "");
  EXPECT_EQ(n.VA(0, 34), "");
  EXPECT_EQ(n.VA(0, 37), "");
  EXPECT_EQ(n.VA(0, 45), "a45");
  // Old cell 47 wins over old cell 46 when both are filled; the second run below empties 47 and
  // gets "a46".
  EXPECT_EQ(n.VA(0, 46), "a47");
  EXPECT_EQ(services.master.value("BeginnGJahr"), "01.07.2014");
  EXPECT_EQ(services.master.value("EndeGJahr"), "30.06.2015");
  // The loss of -500 is carried without its sign into the first cell of the column, and the older
  // amounts move two cells on: old cell 0 (100) lands in 2, old cell 10 (110) in 12.
  EXPECT_EQ(n.VN(3, 0), "500");
  const QStringList evenD{n.VN(3, 2), n.VN(3, 4), n.VN(3, 6), n.VN(3, 8), n.VN(3, 10), n.VN(3, 12)};
  EXPECT_EQ(evenD, (QStringList{"100", "102", "104", "106", "108", "110"}));
  EXPECT_EQ(n.VN(3, 1), "");
  EXPECT_EQ(n.VA(3, 22), "d22");
  EXPECT_EQ(n.VN(2, 0), "1010");
  EXPECT_EQ(n.VN(2, 13), "1013");
  EXPECT_EQ(n.VN(2, 14), "");
  EXPECT_EQ(services.callsStarting("store"), QStringList{"store GHS GH ABCD 8"});

  // No loss, an old A46 alone, and dates that are none.
  o.VN(1, 0) = QStringLiteral("0");
  o.VA(0, 47).clear();
  o.VA(0, 33) = QStringLiteral("abc");
  o.VA(0, 34).clear();
  // Without this the end date of the first run would still be there and the check for its absence
  // would fail.
  services.master.clear();
  takeover.UebernahmeFormGH();
  EXPECT_EQ(services.got("GHS").VN(3, 0), "");
  EXPECT_EQ(services.got("GHS").VA(0, 46), "a46");
  // The default "unset" tells the two cases apart: an unreadable start date is written as an empty
  // value, while an empty end date writes nothing.
  EXPECT_EQ(services.master.value("BeginnGJahr", "unset"), "");
  EXPECT_FALSE(services.master.contains("EndeGJahr"));

  // The association return has no page C rules and carries D0 to D21.
  core::ValueArrays& ve = services.old("VES");
  ve.VA(3, 21) = QStringLiteral("d21");
  ve.VA(3, 22) = QStringLiteral("d22");
  ve.VN(2, 10) = QStringLiteral("1010");
  takeover.UebernahmeFormVE();
  EXPECT_EQ(services.got("VES").VA(3, 21), "d21");
  EXPECT_EQ(services.got("VES").VA(3, 22), "");
  EXPECT_EQ(services.got("VES").VN(2, 0), "");
}

TEST_F(GeTakeoverTest, ListsKeepTheirRowsWithoutTheYearsAmounts) {
  const QString bar = QStringLiteral("¦");
  services.old("WJV").VA(0, 2) = QStringLiteral("old");
  takeover.UebernahmeFormWJ();
  EXPECT_TRUE(allEmpty(services.got("WJV")));
  EXPECT_TRUE(services.callsStarting("read").isEmpty());
  const QString parts = QStringLiteral("¦¦1¦1¦1¦1¦1¦");
  // The map has 28 places, as many as the old columns passed with it: 1 to 26 in order, then 15 a
  // second time, then 28. Column 27 is not named.
  QString map;
  for (int c = 1; c <= 26; ++c) map += QString::number(c) + bar;
  map += QStringLiteral("15¦28¦");
  EXPECT_EQ(services.callsStarting("schedule"),
            (QStringList{"schedule WJVWJAVA002 [" + parts + "] [] 0", "schedule WJVWJAVA017 [" + parts + "] [] 0",
                         "schedule WJVWJAVA026 [" + parts + "] [] 0",
                         "schedule WJVWJAVN065 [¦¦¦¦¦¦¦1¦¦¦¦¦¦¦1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦] [" + map + "] 28",
                         "schedule WJVWJAVN105 [¦¦¦¦¦¦¦1¦] [] 0", "schedule WJVWJAVN145 [¦¦¦¦¦¦¦1¦] [] 0"}));

  for (const bool option : {true, false}) {
    services.calls.clear();
    services.option = option;
    services.old("SJV").VN(0, 1) = QStringLiteral("2500");
    takeover.UebernahmeFormSJ();
    EXPECT_EQ(services.got("SJV").VN(0, 1), option ? "2500" : "");
    // The two masks differ only in the eighth place: empty with the option on, when cell 1 keeps
    // 2500, and 1 with it off, when the cell comes out empty.
    const QString debts = option ? QStringLiteral("¦¦¦¦¦¦1¦¦1¦") : QStringLiteral("¦¦¦¦¦¦1¦1¦1¦");
    EXPECT_EQ(services.callsStarting("schedule"),
              (QStringList{"schedule SJVSJAVA002 [" + debts + "] [] 0", "schedule SJVSJAVA032 [" + debts + "] [] 0",
                           "schedule SJVSJAVA062 [" + debts + "] [] 0",
                           QStringLiteral("schedule SJVSJAVA092 [%1] [] 0").arg(option ? "" : "¦1¦")}));
  }

  services.calls.clear();
  takeover.UebernahmeFormQE();
  takeover.UebernahmeFormBL();
  takeover.UebernahmeFormVP();
  EXPECT_EQ(services.callsStarting("schedule"),
            (QStringList{"schedule QEAQEAVX000 [¦¦¦¦¦¦1¦¦1¦] [1¦2¦3¦4¦5¦6¦¦7¦9¦10¦] 10",
                         "schedule BLLBLAVX000 [¦¦¦¦¦¦¦¦¦1¦1¦] [] 0", "schedule VPLVPAVX000 [¦¦¦¦¦1¦1¦] [] 0"}));
}

TEST_F(GeTakeoverTest, CellsThatMoveOnTheAnnexes) {
  core::ValueArrays& tr = services.old("TRL");
  // The amounts move on by ten cells, so old 0 is found in 10 and old 59 in 69, while cell 0 is
  // left empty.
  for (int i = 0; i <= 69; ++i) tr.VN(1, i) = QString::number(i);
  tr.VN(0, 338) = QStringLiteral("338");
  takeover.UebernahmeFormTR();
  EXPECT_EQ(services.got("TRL").VN(1, 10), "0");
  EXPECT_EQ(services.got("TRL").VN(1, 69), "59");
  EXPECT_EQ(services.got("TRL").VN(1, 0), "");
  EXPECT_EQ(services.got("TRL").VN(0, 338), "338");

  core::ValueArrays& aa = services.old("AAL");
  aa.VN(0, 4) = QStringLiteral("four");
  // The rows are 33 cells apart and each checked value moves from the row's cell 4 to its first: 6
  // * 33 + 4 = 202 goes to 198.
  aa.VN(0, 6 * 33 + 4) = QStringLiteral("last");
  aa.VN(0, 0) = QStringLiteral("dropped");
  takeover.UebernahmeFormAA();
  EXPECT_EQ(services.got("AAL").VN(0, 0), "four");
  EXPECT_EQ(services.got("AAL").VN(0, 198), "last");

  core::ValueArrays& hj = services.old("HJA");
  hj.VN(0, 1) = QStringLiteral("one");
  hj.VN(0, 120) = QStringLiteral("120");
  hj.VN(0, 159) = QStringLiteral("159");
  takeover.UebernahmeFormHJ();
  EXPECT_EQ(services.got("HJA").VN(0, 0), "one");
  EXPECT_EQ(services.got("HJA").VN(0, 1), "");
  // The move down by one cell still holds for old cell 120, but cell 159 stays where it is.
  EXPECT_EQ(services.got("HJA").VN(0, 119), "120");
  EXPECT_EQ(services.got("HJA").VN(0, 159), "159");

  services.old("EVA").VA(0, 7) = QStringLiteral("seven");
  services.old("EVA").VA(0, 8) = QStringLiteral("eight");
  takeover.UebernahmeFormED(QStringLiteral("EV"));
  EXPECT_EQ(services.got("EVA").VA(0, 7), "seven");
  EXPECT_EQ(services.got("EVA").VA(0, 8), "");
}

TEST_F(GeTakeoverTest, EverySheetHoldsOnlyItsOwnOldValues) {
  services.old("B3L").VN(0, 0) = QStringLiteral("first");
  services.old("B39").VA(0, 28) = QStringLiteral("last");
  takeover.UebernahmeFormB3();
  EXPECT_EQ(services.callsStarting("store").size(), 10);
  EXPECT_EQ(services.got("B3L").VN(0, 0), "first");
  // The sheets are carried one after the other; an amount of B3L seen here would have leaked into
  // the next sheet.
  EXPECT_EQ(services.got("B31").VN(0, 0), "");
  EXPECT_EQ(services.got("B39").VA(0, 28), "last");

  services.calls.clear();
  core::ValueArrays& h01 = services.old("H01");
  h01.VN(0, 5) = QStringLiteral("five");
  h01.VN(0, 154) = QStringLiteral("last");
  h01.VA(0, 114) = QStringLiteral("text");
  h01.VD(0, 45) = QStringLiteral("1");
  takeover.UebernahmeFormHH(QStringLiteral("H"));
  takeover.UebernahmeFormHH(QStringLiteral("V"));
  EXPECT_EQ(services.callsStarting("store"),
            (QStringList{"store H00 HH A--- 8", "store H01 HH A--- 8", "store H02 HH A--- 8", "store H03 HH A--- 8",
                         "store H04 HH A--- 8", "store V00 VH A--- 8", "store V01 VH A--- 8", "store V02 VH A--- 8",
                         "store V03 VH A--- 8", "store V04 VH A--- 8"}));
  // Only the number cell moves, from 5 to 1; the last number cell, the text and the third array's
  // value keep their places.
  EXPECT_EQ(services.got("H01").VN(0, 1), "five");
  EXPECT_EQ(services.got("H01").VN(0, 5), "");
  EXPECT_EQ(services.got("H01").VN(0, 154), "last");
  EXPECT_EQ(services.got("H01").VA(0, 114), "text");
  EXPECT_EQ(services.got("H01").VD(0, 45), "1");
  EXPECT_TRUE(allEmpty(services.got("H02")));

  services.calls.clear();
  services.old("EA2").VN(1, 48) = QStringLiteral("1200");
  services.old("EA2").VN(1, 76) = QStringLiteral("76");
  services.old("EA2").VN(1, 69) = QStringLiteral("69");
  takeover.UebernahmeFormEA(QStringLiteral("EA"));
  takeover.UebernahmeFormEA(QStringLiteral("VA"));
  // The amount of 1200 in old cell 48 turns into a mark on the new sheet. EA3 and EAL have no such
  // amount and must stay unmarked.
  EXPECT_EQ(services.got("EA2").VA(1, 11), kTick);
  EXPECT_EQ(services.got("EA2").VN(1, 76), "76");
  EXPECT_EQ(services.got("EA2").VN(1, 69), "");
  EXPECT_EQ(services.got("EA3").VA(1, 11), "");
  EXPECT_EQ(services.got("EAL").VA(1, 11), "");
  EXPECT_EQ(services.callsStarting("store").size(), 8);
  const QString shares = QStringLiteral("¦¦¦") + QStringLiteral("1¦").repeated(21);
  EXPECT_EQ(services.callsStarting("schedule"),
            (QStringList{"schedule EALEAAVA074 [" + shares + "] [] 0", "schedule EALEAAVA068 [" + shares + "] [] 0",
                         "schedule VALVAAVA074 [" + shares + "] [] 0", "schedule VALVAAVA068 [" + shares + "] [] 0"}));
  services.calls.clear();
  services.old("VB1").VN(1, 69) = QStringLiteral("69");
  takeover.UebernahmeFormEB(QStringLiteral("VB"));
  // The same cell 69 that the EA sheets drop is carried on the VB sheets.
  EXPECT_EQ(services.got("VB1").VN(1, 69), "69");
  EXPECT_EQ(services.callsStarting("schedule"),
            (QStringList{"schedule VBLVBAVA065 [" + shares + "] [] 0", "schedule VBLVBAVA063 [" + shares + "] [] 0"}));
}

TEST_F(GeTakeoverTest, TheWalkRunsTheSelectedGroupsAndReportsAFailingRoutine) {
  // Only the row flagged true runs, and its GHS entry brings in both the main and the association
  // return, hence two stores.
  services.rows = {{false, "Titres", "WJV"}, {true, "Déclaration", "GHS"}, {false, "Annexe", "HJA"}};
  EXPECT_TRUE(core::cantonLayer().KantonDatenuebernahme(7, 8, true));  // the installed services: none
  EXPECT_TRUE(GeTakeover(services, 7, 8).run());
  EXPECT_EQ(services.callsStarting("store"), (QStringList{"store GHS GH ABCD 8", "store VES VE ABCD 8"}));

  services.calls.clear();
  services.rows = {{true, "Bilan", "DA2"}, {true, "Immeubles", "H00"}, {true, "Répartition", "EDA"}};
  // The failure is set on a single sheet, but the message names the routine's group, HH. H01 is
  // already stored by then, H02 and H03 are given up, and the walk goes on with the VH sheets and
  // the remaining row before run() returns false.
  services.failingGroup = QStringLiteral("H02");
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(GeTakeover(services, 7, 8).run());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_EQ(dialogs().msgBoxes.front().text, "No current record 3021\nHH");
  EXPECT_TRUE(dialogs().msgBoxes.front().title.isEmpty());
  EXPECT_EQ(services.calls.first(), "EG_Formulare DA2 7 8 0 0");
  EXPECT_TRUE(services.calls.contains("store H01 HH A--- 8"));
  EXPECT_FALSE(services.calls.contains("store H02 HH A--- 8"));
  EXPECT_FALSE(services.calls.contains("read H03 A--- 7"));
  EXPECT_TRUE(services.calls.contains("store V04 VH A--- 8"));
  EXPECT_EQ(services.calls.last(), "store EVA EV A--- 8");
}

}  // namespace
