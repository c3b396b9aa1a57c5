/*
 * Runs the Graubünden writers that turn the value arrays of an open form into hand-over records. A
 * test fills cells through va, vn and vr, calls write with a form and sheet code, then reads
 * record or item for pages A and B. Several writers also reach further: they put collected rows
 * into a schedule and its database row, or pass identity and flags to the master data and the main
 * form. Those tests must define the schedule and store the sheet records before they call write,
 * because the writer looks both up while it runs.
 */
#include "tests/canton/HandOverFixture.h"

#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

// The mark that a ticked box holds as its text.
const QString kTick = QStringLiteral("ü");

QStringList empties(int n) { return QStringList(n, QString()); }

// Builds one schedule row: tabs between the fields and a closing ¦ after the last, so rows can
// simply be strung together. Empty fields keep their tab, which is why the expected rows are
// padded with empties.
QString row(const QStringList& fields) { return fields.join(QLatin1Char('\t')) + QStringLiteral("¦"); }

// The Graubünden writers with the master-data columns they fill.
class GrHandOver : public canton_testing::HandOverFixture {
 protected:
  GrHandOver() : HandOverFixture("GR") {}
  void SetUp() override {
    HandOverFixture::SetUp();
    core::Felder& felder = core::gFelder();
    // The master-data columns must exist before a writer fills them. The texts start empty and the
    // two flags start true, so a writer that sets a flag to false leaves a visible trace.
    for (const char* column : {"RegisterNr", "BeginnGJahr", "EndeGJahr"}) felder.Add(QLatin1String(column), QString());
    felder.Add(QStringLiteral("Mitarbeit"), true);
    felder.Add(QStringLiteral("MitarbeitVoll"), true);
  }

  static QString masterText(const char* column) { return core::feldText(QLatin1String(column)); }
  // A column whose value is not a bool gives a null pointer here and counts as false.
  static bool masterFlag(const char* column) {
    const bool* flag = core::gFelder().Item(QLatin1String(column)).Wert.as<bool>();
    return flag && *flag;
  }

  // Registers an empty schedule under the key and returns a reference to it, so a test can look at
  // the same object after the write has filled it.
  static schedules::Aufstellung& define(const char* key) {
    return schedules::scheduleState().gAufstellungen.Add(QLatin1String(key));
  }
  // The stored content of a schedule of the open return.
  std::optional<QString> storedSchedule(const char* key) {
    const auto rows = testing_support::must(db().select(
        QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"), {1234, QLatin1String(key)}));
    // No row is told apart from an empty content: nullopt means that nothing was stored under the
    // key. The stored text passes through fnEnDeCr, which the partnership test also uses to
    // encode, so one function serves both directions.
    if (rows.rows.empty()) return std::nullopt;
    return core::fnEnDeCr(rows.rows.front().at(0));
  }
  // A sheet's stored record of page A, as the save left it.
  void sheetRecord(const char* group, const QString& text) {
    putRow(QStringLiteral("UEBERGABE"), QStringLiteral("A1234"), QLatin1String(group), text);
  }
};

TEST_F(GrHandOver, TheRecordsOfTheSingleForms) {
  // Each case names the form, the sheet, the cells as array letter, page, index and text, and the
  // expected records of pages A and B. Sums are rounded to whole francs after adding: 100.4 + 200
  // gives 300, and 1000.6 - 200 = 800.6 gives 801. The GJ case shows that items need not follow
  // cell order, since cell 1 comes before cell 0.
  expectRecords({
      {"BS", "BS3", {{'R', 0, 0, "1500"}, {'A', 0, 2, "Meier"}, {'A', 0, 5, "Darlehen"}}, rec({"1500", "Meier", "Darlehen"}), {}},
      {"GJ", "GJS", {{'N', 1, 1, "5000"}, {'N', 1, 0, "6000"}, {'N', 1, 3, "300"}, {'N', 1, 2, "400"}, {'N', 1, 5, "50"}},
       rec({"5000", "", "6000", "300", "400", "50"}), {}},
      {"VE", "VEA",
       {{'N', 1, 25, "100.4"}, {'N', 1, 26, "200"}, {'R', 1, 8, "9000"}, {'R', 2, 3, "70000"}, {'R', 2, 1, "65000"}, {'N', 1, 28, "12"}},
       rec({"300", "9000", "70000", "65000", "12"}), {}},
      {"HV", "H07", {{'N', 0, 10, "1000.6"}, {'N', 0, 11, "-200"}}, rec({"801"}), {}},
      {"HB", "HBL", {{'N', 0, 8, "1"}, {'A', 0, 20, kTick}, {'N', 0, 24, "24"}, {'R', 1, 48, "48"}, {'N', 1, 96, "96"}},
       rec({"1", kTick, "", "", "24"}), rec({"48", "96"})},
  });

  // The forms above must not have reached the federal writers; the seven codes below must go
  // there, one call per write and in the same order.
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* code : {"K5", "WM", "BC", "BK", "BV", "B1", "RV"}) write(code, "XXA");
  EXPECT_EQ(federal->calls, (QStringList{"WriteFederalForm(K5)", "WriteFederalForm(WM)", "WriteFederalForm(BC)",
                                         "WriteFederalForm(BK)", "WriteFederalForm(BV)", "WriteFederalForm(B1)",
                                         "WriteFederalForm(RV)"}));
}

TEST_F(GrHandOver, TheParticipationsGiveSixItemsPerRowTickedOrNot) {
  // The tick cells of the rows lie 9 apart and the amounts 10 apart: row 1 is ticked in text cell
  // 10, so row 3 is ticked in 10 + 2 * 9 = 28, and its first amount is in 6 + 2 * 10 = 26.
  va(0, 28) = kTick;  // row 3
  va(0, 23) = "Beteiligung Surselva AG";
  for (int n = 6; n <= 9; ++n) vn(0, 20 + n) = QString::number(n * 100);
  vn(0, 16) = "999";  // row 2, not ticked
  vr(1, 20) = " 12000 ";
  vr(1, 22) = "3000";
  write("AB", "ABA");
  // Ten rows of six items. A row without a tick still takes up its six places, so the position of
  // an item depends on its row number alone.
  ASSERT_EQ(static_cast<int>(items(0).size()), 60);
  const QStringList all = record(0).split(canton_testing::kItemSep);
  // Row 3 starts after two rows, at 2 * 6 = 12. Its number carries a leading space in the record,
  // while the texts of page B lose their outer blanks.
  EXPECT_EQ(all.mid(12, 6), (QStringList{" 3", "Beteiligung Surselva AG", "600", "700", "800", "900"}));
  // Row 2 has an amount of 999 but no tick, so its six items stay empty.
  EXPECT_EQ(all.mid(6, 6), empties(6));
  EXPECT_EQ(record(1), rec({"12000", "3000"}));

  // The save stores the record trimmed: a first row ticked is read back as "1".
  for (const QChar letter : QStringLiteral("AB"))
    addPage(QStringLiteral("ABA"), QStringLiteral("AB"), letter, QStringLiteral("AB--"), false);
  va(0, 10) = kTick;
  core::Speichern(false, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("AB--"), false, true, false, true);
  EXPECT_EQ(core::POD(QStringLiteral("ABA"), 0, 1), QStringLiteral("1"));
  // Item numbers count from 1, so the number of row 3 is item 2 * 6 + 1 = 13. It reads back
  // without the leading space it has in the record.
  EXPECT_EQ(core::POD(QStringLiteral("ABA"), 0, 13), QStringLiteral("3"));
  EXPECT_EQ(core::POD(QStringLiteral("ABA"), 1, 1), QStringLiteral("12000"));
}

TEST_F(GrHandOver, TheRealEstateFormHandsOverItsRowsAndTheIncomeBalance) {
  // The ten property rows lie 11 text cells apart and hand over six items each, so row 9 starts at
  // item 9 * 6 + 1 = 55. Cell 112 closes that row as item 60, and the single values follow from
  // item 61.
  for (int i = 0; i <= 9; ++i) va(0, 11 * i + 3) = QStringLiteral("Objekt %1").arg(i);
  va(0, 112) = "last";
  vr(0, 0) = "800000";
  va(0, 123) = "end";
  for (int i = 4; i <= 49; i += 5) vn(1, i) = "1000";
  vn(1, 50) = "2500";
  vn(1, 51) = "500";
  write("HJ", "HJ0");
  ASSERT_EQ(static_cast<int>(items(0).size()), 72);
  EXPECT_EQ(item(0, 1), "Objekt 0");
  EXPECT_EQ(item(0, 55), "Objekt 9");
  EXPECT_EQ(item(0, 60), "last");
  EXPECT_EQ(item(0, 61), "800000");
  EXPECT_EQ(item(0, 72), "end");
  // Ten incomes of 1000 make 10000; less the deductions of 2500 and 500 the balance is 7000.
  EXPECT_EQ(record(1), rec({"10000", "2500", "500", "7000"}));
}

TEST_F(GrHandOver, ASheetOfForm19HandsOverItsColumnsAndRows) {
  // A row has 27 amount cells, so cell 27 * i is the first column of row i, cell 26 the last
  // column of row 0 and cell 55 the second column of row 2.
  for (int i = 0; i <= 3; ++i) vn(0, 27 * i) = "10";
  vn(0, 26) = "7";
  va(0, 12) = "Chur";
  va(0, 9) = "01.01.2014";
  va(0, 14) = "Davos";
  va(0, 5) = "a";
  va(0, 6) = "b";
  vn(0, 55) = "5";
  write("GZ", "G02");
  ASSERT_EQ(static_cast<int>(items(0).size()), 29);
  // Items 1 to 27 are the column totals, here 4 * 10 = 40. A column without entries gives an empty
  // item and not a zero. Item 28 is the number of rows and item 29 holds the rows themselves.
  EXPECT_EQ(item(0, 1), "40");
  EXPECT_EQ(item(0, 2), "5");
  EXPECT_EQ(item(0, 3), "");
  EXPECT_EQ(item(0, 27), "7");
  EXPECT_EQ(item(0, 28), "4");
  // A row is three texts and 27 amounts, 30 fields. Row 0 has no two dates of its own and takes
  // the text of cell 9 for both; row 2 keeps its own a and b. Row 1 has no place and gets no date,
  // yet its amount alone makes it count.
  QStringList row0{"Chur", "01.01.2014", "01.01.2014", "10"};
  row0 << empties(25) << "7";
  QStringList row1{"", "", "", "10"};
  row1 << empties(26);
  QStringList row2{"Davos", "a", "b", "10", "5"};
  row2 << empties(25);
  QStringList row3{"", "", "", "10"};
  row3 << empties(26);
  EXPECT_EQ(item(0, 29), row(row0) + row(row1) + row(row2) + row(row3));

  // An empty sheet hands over the count 0 with no rows, which a collecting form can add without a
  // special case.
  core::resetValueStore();
  write("GZ", "G03");
  EXPECT_EQ(item(0, 28), "0");
  EXPECT_EQ(item(0, 29), "");
}

TEST_F(GrHandOver, Form19CollectsItsRowsAndThoseOfItsSheets) {
  schedules::Aufstellung& collected = define("SSLSSAVX000");
  // A sheet record has its 27 column totals first, then the count in item 28 and the rows in item
  // 29.
  sheetRecord("G01", rec(QStringList(27, QString()) + QStringList{"1", row({"G1", "x"})}));
  sheetRecord("G04", rec(QStringList(27, QString()) + QStringList{"2", row({"G4a"}) + row({"G4b"})}));
  sheetRecord("G05", rec(QStringList(27, QString()) + QStringList{"0", ""}));
  va(0, 9) = "Chur";
  vn(0, 27) = "100";
  va(0, 11) = "Ilanz";
  // Old content on page A shows that the write really empties the record: the rows go to the
  // schedule instead.
  core::valueStore().gUebergabePages[0] = "old";
  write("SS", "SSL");
  EXPECT_EQ(record(0), "");
  QStringList first{"Chur", "", "", "100"};
  first << empties(26);
  QStringList third{"Ilanz", "", ""};
  third << empties(27);
  // The content starts with the row count and an empty part, then the form's own rows, then those
  // of the sheets in sheet order. The count is 2 + 1 + 2 + 0 = 5; the blank row between Chur and
  // Ilanz is left out.
  const QString content = QStringLiteral("5¦¦") + row(first) + row(third) + row({"G1", "x"}) + row({"G4a"}) + row({"G4b"});
  EXPECT_EQ(collected.Inhalt, content);
  EXPECT_EQ(storedSchedule("SSLSSAVX000"), content);
  EXPECT_EQ(collected.Zustand, "E 05.01.2015");
  // The schedule has already been written to the database, so nothing remains to be saved.
  EXPECT_FALSE(collected.Changed);
}

TEST_F(GrHandOver, ADepreciationSheetWritesItsRowsAndForm17RebuildsTheCollectingSchedule) {
  va(0, 7) = "Maschinen";
  vn(0, 5) = "5";
  vn(0, 31) = "31";
  vn(0, 91) = "91";
  // A depreciation sheet fills page A alone, so page B must keep what it held.
  core::valueStore().gUebergabePages[1] = "kept";
  write("AR", "A03");
  EXPECT_EQ(record(1), "kept");
  QStringList sheetRow{"Maschinen", "", "5", "", "", "", "", "31"};
  sheetRow << empties(9) << "91";
  EXPECT_EQ(record(0), rec({"1", row(sheetRow)}));

  // Form 17 collects from stored records, so the record just written has to be put into the
  // database first.
  sheetRecord("A03", record(0));
  sheetRecord("A07", rec({"2", row({"x"}) + row({"y"})}));
  schedules::Aufstellung& collected = define("AAAAAAVX000");
  // Without the reset the cells of sheet A03 would still be filled and would be taken for rows of
  // form 17 itself.
  core::resetValueStore();
  va(0, 5) = "Gebäude";
  vr(1, 0) = "10";
  vr(1, 1) = "20";
  write("AA", "AAA");
  QStringList ownRow{"Gebäude"};
  ownRow << empties(17);
  EXPECT_EQ(record(0), "");
  EXPECT_EQ(record(1), rec({"10", "20"}));
  // One own row, one from A03 and two from A07 give the count 4.
  const QString content = QStringLiteral("4¦¦") + row(ownRow) + row(sheetRow) + row({"x"}) + row({"y"});
  EXPECT_EQ(collected.Inhalt, content);
  EXPECT_EQ(storedSchedule("AAAAAAVX000"), content);
}

TEST_F(GrHandOver, APartnershipPutsItsFixedRowsBeforeThePartnersList) {
  define("KJAKJBVX000");
  define("KJAKJBVA003");
  testing_support::must(db().execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert) VALUES (1234, 'KJAKJBVA003', '0123456789ABCDEF0123456789ABCDEF', ?)"),
                    {core::fnEnDeCr(QStringLiteral("2¦¦Spenden\t300¦Beiträge\t40¦"))}));
  // The list was inserted by plain SQL, so the recordsets are opened after it to take in the new
  // row.
  testing_support::must(core::OpenReturnRecordsets(db(), 1234));
  vn(1, 1) = "5000";
  // A fixed row with the amount 0 is left out, so the content below counts one fixed row and two
  // from the list, 3 in all.
  vn(1, 2) = "0";
  vr(1, 4) = "44";
  vr(2, 7) = "77";
  va(0, 6) = "CH-123";
  va(0, 3) = "Gesellschafter";
  va(0, 54) = "Bahnhofstrasse 8";
  write("KJ", "KJA");
  EXPECT_EQ(record(0), rec({"44", "77"}));
  EXPECT_EQ(masterText("RegisterNr"), "CH-123");
  EXPECT_EQ(core::GHVA()(0, 3), "Gesellschafter");
  EXPECT_EQ(core::GHVA()(0, 26), "Bahnhofstrasse 8");
  // The partnership form writes its name and address cells into the main form, which must then be
  // marked as changed.
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  const auto content = storedSchedule("KJAKJBVX000");
  ASSERT_TRUE(content);
  EXPECT_TRUE(content->startsWith(QStringLiteral("3¦¦Steuern vom Einkommen und Vermögen\t5000¦Spenden\t300")))
      << content->toStdString();
  EXPECT_FALSE(schedules::scheduleState().gAufstellungen.Item(QStringLiteral("KJAKJBVX000"))->Changed);
}

TEST_F(GrHandOver, AMissingCollectingScheduleIsReportedAndLeavesTheRecordsEmpty) {
  struct Case {
    const char* code;
    const char* sheet;
    const char* missing;
  };
  for (const Case& c : {Case{"SS", "SSL", "SSLSSAVX000"}, Case{"AA", "AAA", "AAAAAAVX000"}, Case{"KJ", "KJA", "KJAKJBVX000"}}) {
    core::valueStore().gUebergabePages = {"a", "b", "c", "d"};
    // These cells would fill records and master data if the schedule were there, so their absence
    // below proves that the writer stops before it changes either.
    vr(1, 0) = "10";
    vr(1, 4) = "44";
    va(0, 6) = "CH-999";
    // A plain catch is used because the number and the text of the error are checked too, with the
    // key of the missing schedule in the text.
    try {
      write(c.code, c.sheet);
      ADD_FAILURE() << c.code << ": no error";
    } catch (const core::Error& error) {
      EXPECT_EQ(error.number(), 5);
      EXPECT_EQ(error.description(), QStringLiteral("Die Aufstellung %1 fehlt.").arg(QLatin1String(c.missing)));
    }
    EXPECT_EQ(core::valueStore().gUebergabePages, (std::array<QString, 4>{"a", "b", "c", "d"})) << c.code;
    EXPECT_EQ(masterText("RegisterNr"), "") << c.code;
  }
}

TEST_F(GrHandOver, TheReturnsPassTheirIdentityAndCompanyFlagsToTheMasterData) {
  core::ValueArray& main = core::GHVA();
  main(0, 6) = "CH-350.3.012.345-6";
  main(0, 44) = "01.01.2014";
  main(0, 45) = "31.12.2014";
  main(3, 13) = kTick;
  write("GH", "GHS");
  EXPECT_EQ(masterText("RegisterNr"), "CH-350.3.012.345-6");
  EXPECT_EQ(masterText("EndeGJahr"), "31.12.2014");
  EXPECT_FALSE(masterFlag("Mitarbeit"));
  EXPECT_TRUE(masterFlag("MitarbeitVoll"));
  // Cell 13 is still ticked. With both boxes ticked the first one wins, and MitarbeitVoll turns
  // false.
  main(3, 12) = kTick;
  write("GH", "GHS");
  EXPECT_TRUE(masterFlag("Mitarbeit"));
  EXPECT_FALSE(masterFlag("MitarbeitVoll"));

  // The main return of an association changes nothing.
  core::gProjekt().Kapital = false;
  main(0, 6) = "other";
  // With Kapital true this would set Mitarbeit to false; it stays true because the writer leaves
  // the master data alone.
  main(3, 12).clear();
  write("GH", "GHS");
  EXPECT_EQ(masterText("RegisterNr"), "CH-350.3.012.345-6");
  EXPECT_TRUE(masterFlag("Mitarbeit"));

  // An out-of-canton return sets the holding flag from its own boxes and leaves the other.
  va(0, 6) = "CH-777";
  va(0, 11) = "01.07.2014";
  va(1, 6) = kTick;
  write("G3", "G3S");
  EXPECT_EQ(masterText("RegisterNr"), "CH-777");
  EXPECT_EQ(masterText("BeginnGJahr"), "01.07.2014");
  EXPECT_TRUE(masterFlag("Mitarbeit"));
  EXPECT_FALSE(masterFlag("MitarbeitVoll"));
  // The boxes of the main return stay as they were: the G3 writer changes the master-data flag but
  // not the main form.
  EXPECT_EQ(main(3, 13), kTick);
  EXPECT_EQ(main(3, 12), "");
  // Mitarbeit was already true before the first G3 write, so it is this second write with the box
  // empty that shows the flag following the box.
  va(1, 6).clear();
  write("G3", "G3S");
  EXPECT_FALSE(masterFlag("Mitarbeit"));
}

}  // namespace
