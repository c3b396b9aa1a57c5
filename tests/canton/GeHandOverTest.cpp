/*
 * Checks the hand-over records that the Geneva layer builds from a form's page arrays, and follows
 * them into master data, the database and the decision to save. A test fills the arrays in
 * core::valueStore(), and perhaps a schedule, makes a form current and calls KantonWriteUebergabe;
 * the writer leaves one text per page in gUebergabePages. The value store, the project, the
 * current form and the schedules are shared global state, so entries made for one step stay in
 * force for the next one until they are cleared.
 */
#include "Recorders.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;

// Closes an item rather than parting two, so a record of one blank item is a lone separator and
// differs from an empty record.
const QString kSep(QChar(0xFF));
const QString kTick(QChar(252));
const QString kGroup = QString(5, QChar(0xA6));  // an empty row group

// The record of the items, each followed by the separator.
QString rec(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + kSep;
  return text;
}

QStringList empties(int n) { return QStringList(n, QString()); }

// The Geneva layer with the checks recording their names.
class CheckingGeneva final : public canton::ge::GeCantonLayer {
 public:
  // Names pile up in call order until a test clears the list, so a repeated check shows as well as
  // a skipped one.
  QStringList checks;
  void CheckFormHJ() override { checks << "HJ"; }
  void CheckFormHH() override { checks << "HH"; }
  void CheckFormWJ() override { checks << "WJ"; }
  void CheckFormSJ() override { checks << "SJ"; }
  void CheckFormSM() override { checks << "SM"; }
  void CheckFormB2() override { checks << "B2"; }
  void CheckFormB3() override { checks << "B3"; }
  void CheckFormAA() override { checks << "AA"; }
  void CheckFormEA() override { checks << "EA"; }
  void CheckFormEB() override { checks << "EB"; }
  void CheckFormGH() override { checks << "GH"; }
  void CheckFormTR() override { checks << "TR"; }
  void CheckFormVE() override { checks << "VE"; }
  void CheckFormBL() override { checks << "BL"; }
  void CheckFormVP() override { checks << "VP"; }
  void CheckFormQE() override { checks << "QE"; }
};

class GeHandOver : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    layer = &install<CheckingGeneva>(core::setCantonLayer);
    federal = &install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    // Tests start with Kapital set; those that need the other case turn it off themselves.
    core::gProjekt().Kapital = true;
  }
  void TearDown() override {
    // Drops the definitions that schedule() added to global state, so that the next test starts
    // without them.
    schedules::resetScheduleState();
    ValueStoreFixture::TearDown();
  }

  // Makes the form of the code and sheet the current one and writes its records.
  void write(const char* code, const char* sheet = nullptr) {
    // The current form must be set before the call, because the writers look at it as well as at
    // the code. Without a sheet name the main sheet is taken, the code plus L: EA gives EAL.
    core::TaxForm& current = core::gTaxForm();
    current.curName = QLatin1String(code);
    current.curDBField = sheet ? QLatin1String(sheet) : QLatin1String(code) + QLatin1Char('L');
    core::cantonLayer().KantonWriteUebergabe(QLatin1String(code));
  }
  static const QString& record(int page) { return core::valueStore().gUebergabePages.at(static_cast<std::size_t>(page)); }
  // Item n (from 1) of the page's record.
  static QString item(int page, int n) { return record(page).split(kSep).value(n - 1); }

  // The tests part the content by QChar(0xA6): first the count of lines, then a part left blank
  // here, then the lines, whose cells are parted by tabs.
  static void schedule(const char* key, const QString& content) {
    schedules::Aufstellung& definition = schedules::scheduleState().gAufstellungen.Add(QLatin1String(key));
    definition.Inhalt = content;
  }

  CheckingGeneva* layer = nullptr;
  canton_testing::RecordingFederalForms* federal = nullptr;
};

TEST_F(GeHandOver, AnEmptySheetGetsRecordsOfTheRightLength) {
  // 2 + 11 + 3 = 16 items. A row group is a single item, although it has five closing marks of its
  // own inside.
  const QStringList eaA = QStringList{"", ""} + QStringList(11, kGroup) + empties(3);
  // 33 + 11 + 5 = 49 items. The last five are flags, which read 0 on an empty sheet, not blank.
  const QStringList ebA = empties(33) + QStringList(11, kGroup) + QStringList(5, "0");
  const QStringList ebB = empties(45) + QStringList(3, "0");
  QStringList hh = empties(8);
  // The fourth item is an amount with two decimals even when nothing is entered.
  hh[3] = "0.00";
  struct Case {
    const char* code;
    QList<QStringList> pages;
  };
  const std::vector<Case> cases = {
      {"HJ", {empties(4), {}, {}, {}}},     {"WJ", {empties(11), {}, {}, {}}}, {"SJ", {empties(9), {}, {}, {}}},
      {"SM", {empties(5), {}, {}, {}}},     {"B2", {empties(20), {}, {}, {}}}, {"B3", {empties(8), {}, {}, {}}},
      {"AA", {empties(6), {}, {}, {}}},     {"EA", {eaA, empties(43), {}, {}}}, {"VA", {eaA, empties(43), {}, {}}},
      {"EB", {ebA, ebB, {}, {}}},           {"VB", {ebA, ebB, {}, {}}},       {"TR", {{}, empties(2), {}, {}}},
      {"VE", {empties(8), empties(20), {}, {}}}, {"IB", {empties(7), {}, empties(2), {}}},
      {"IV", {empties(7), {}, empties(2), {}}}, {"IF", {empties(1), {}, {}, {}}}, {"VI", {empties(1), {}, {}, {}}},
      {"HH", {hh, {}, {}, {}}},             {"VH", {hh, {}, {}, {}}},
      {"BL", {{}, {}, {}, {}}},             {"VP", {{}, {}, {}, {}}},         {"QE", {{}, {}, {}, {}}},
      {"GH", {{}, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    // A fresh store for each code keeps the entries and records of the code before out of this
    // one.
    core::resetValueStore();
    // The UEBERGABE flag of VE's first page holds when nothing is entered.
    write(c.code);
    for (int page = 0; page < 4; ++page) {
      QStringList expected = c.pages.at(page);
      if (QLatin1String(c.code) == QLatin1String("VE") && page == 0) expected[5] = "JA";
      EXPECT_EQ(record(page), expected.isEmpty() ? QString() : rec(expected)) << c.code << ' ' << page;
    }
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // Geneva has no writer of its own for SS and hands the code on to the federal forms.
  write("SS");
  EXPECT_EQ(federal->calls, QStringList{"WriteFederalForm(SS)"});
}

TEST_F(GeHandOver, EachWriterRunsTheCheckOfTheCurrentForm) {
  for (const char* code : {"HJ", "HH", "WJ", "SJ", "SM", "B2", "B3", "AA", "EA", "GH", "TR", "VE", "BL", "VP", "QE"})
    write(code);
  // VH and VA share the checks of HH and EA. The seven writes from here on add four checks: HH, EA
  // and EB twice.
  write("VH");
  write("VA");
  write("EB", "EBL");
  write("VB", "VBL");
  write("EB", "EB1");
  write("IB");
  write("IF");
  EXPECT_EQ(layer->checks, (QStringList{"HJ", "HH", "WJ", "SJ", "SM", "B2", "B3", "AA", "EA", "GH", "TR", "VE", "BL",
                                        "VP", "QE", "HH", "EA", "EB", "EB"}));

  // The checks follow the current form, not the code written.
  layer->checks.clear();
  // The HJ writer finds GH open, so it skips its own check, and it does not run the one of GH
  // either.
  core::gTaxForm().curName = QStringLiteral("GH");
  core::cantonLayer().KantonWriteUebergabe(QStringLiteral("HJ"));
  EXPECT_TRUE(layer->checks.isEmpty());
}

TEST_F(GeHandOver, ValuesOfTheSimpleMembers) {
  core::ValueArrays& p = core::valueStore().pages;
  p.VN(1, 234) = QStringLiteral(" -1200 ");
  p.VN(1, 268) = QStringLiteral("1");
  p.VN(1, 270) = QStringLiteral("3");
  write("TR");
  // Item 1 is passed on as typed, with its blanks. Item 2 is 1 / 3 as a percentage with 15
  // significant digits.
  EXPECT_EQ(record(1), rec({" -1200 ", "33.3333333333333"}));
  // A total that is zero, negative or blank gives no percentage, which also avoids a division by
  // zero.
  for (const char* total : {"0", "-3", ""}) {
    p.VN(1, 270) = QLatin1String(total);
    write("TR");
    EXPECT_EQ(item(1, 2), "") << total;
  }

  p.VR(0, 2) = QStringLiteral("10.5");
  p.VN(0, 7) = QStringLiteral("0.4");
  p.VN(0, 8) = QStringLiteral("3");
  p.VN(0, 12) = QStringLiteral("abc");
  write("SM");
  // Item 1 is 10.5 + 0.4 + 3 = 13.9, handed over as 14. The text abc is not a number and reaches
  // no item.
  EXPECT_EQ(record(0), rec({"14", "", "", "11", "11"}));

  p.clear();
  p.VN(3, 9) = QStringLiteral("5");
  p.VN(3, 13) = QStringLiteral("100");
  p.VN(3, 14) = QStringLiteral("100");
  p.VN(3, 15) = QStringLiteral("42");
  write("HJ");
  // Item 4 repeats the 42 while VN(3, 13) and VN(3, 14) both hold 100; with 99 against 100 below
  // it goes blank.
  EXPECT_EQ(record(0), rec({"5", "", "42", "42"}));
  p.VN(3, 13) = QStringLiteral("99");
  write("HJ");
  EXPECT_EQ(item(0, 4), "");

  p.clear();
  for (int r = 0; r < 5; ++r) p.VD(0, r + 1) = QString::number(100 + r);
  p.VN(0, 4) = QStringLiteral("7");
  p.VN(0, 79) = QStringLiteral("9");
  write("B2");
  // The loop ends with VD(0, 5) = 104, and item 17 takes this last one of the five.
  EXPECT_EQ(item(0, 17), "104");
  EXPECT_EQ(item(0, 18), "7");
  EXPECT_EQ(item(0, 20), "9");

  p.clear();
  for (const auto& [index, value] : {std::pair{1, "100.4"}, {4, "200.5"}, {7, "300"}, {2, "1"}, {5, "2"}, {8, "3"}})
    p.VR(0, index) = QLatin1String(value);
  write("AA");
  // 100.4 + 1, 200.5 + 2 and 300 + 3 give 101, 203 and 303, so a half goes up. Item 4 is 1 + 2 +
  // 3, item 6 the other three amounts, 600.9, and item 5 both together, 606.9.
  EXPECT_EQ(record(0), rec({"101", "203", "303", "6", "607", "601"}));
}

TEST_F(GeHandOver, SecuritiesFromThePageOrFromTheSchedule) {
  core::ValueArrays& p = core::valueStore().pages;
  // Page row 0 of the first block: the value 1000 against 400 + 700.
  p.VN(0, 67) = QStringLiteral("1000");
  p.VN(0, 70) = QStringLiteral("400");
  p.VN(0, 72) = QStringLiteral("700");
  write("WJ");
  // The larger side counts, here the sum of the two amounts.
  EXPECT_EQ(item(0, 5), "1100");

  // The schedule holds the rows: cells 4, 5, 6 and 9 of each line.
  auto line = [](const char* c4, const char* c5, const char* c6, const char* c9) {
    QStringList cells(28);
    cells[3] = QLatin1String(c4);
    cells[4] = QLatin1String(c5);
    cells[5] = QLatin1String(c6);
    cells[8] = QLatin1String(c9);
    return cells.join('\t');
  };
  // The flag moves the block from the page to its schedule. The page rows stay filled, so item 5
  // would still be 1100 if the flag were ignored.
  p.VD(0, 4) = QStringLiteral("1");
  schedule("WJVWJAVN065", QStringLiteral("2") + QChar(0xA6) + QChar(0xA6) + line("1000", "1200", "300", "50") +
                              QChar(0xA6) + line("500", "900", "100", "0") + QChar(0xA6));
  // A definition without content is valid and adds nothing; it is not the same as having no
  // definition, which throws at the end of this test.
  schedule("WJVWJAVN105", QString());
  schedule("WJVWJAVN145", QString());
  write("WJ");
  EXPECT_EQ(item(0, 5), "1800");
  EXPECT_EQ(record(0).count(kSep), 11);

  // An empty list adds nothing, whatever the page rows hold.
  schedules::scheduleState().gAufstellungen.Item("WJVWJAVN065")->Inhalt = QStringLiteral("0") + QChar(0xA6) + QChar(0xA6);
  write("WJ");
  EXPECT_EQ(item(0, 5), "");

  // A switch set without its definition fails, and the writer leaves the record empty.
  core::valueStore().gUebergabePages[0] = QStringLiteral("alt");
  p.VD(0, 6) = QStringLiteral("1");
  schedules::resetScheduleState();
  EXPECT_THROW(write("WJ"), core::Error);
  EXPECT_EQ(record(0), "");
}

TEST_F(GeHandOver, DebtsTickedByTheFifthCellOfTheSchedule) {
  core::ValueArrays& p = core::valueStore().pages;
  p.VA(0, 66) = kTick;
  p.VN(0, 34) = QStringLiteral("1000");
  p.VN(0, 35) = QStringLiteral("20");
  p.VN(0, 37) = QStringLiteral("500");
  p.VN(0, 38) = QStringLiteral("10");
  write("SJ");
  // The ticked row goes to items 1 and 5, debt and interest; the row without a tick goes to items
  // 3 and 4.
  EXPECT_EQ(item(0, 1), "1000");
  EXPECT_EQ(item(0, 3), "500");
  EXPECT_EQ(item(0, 4), "10");
  EXPECT_EQ(item(0, 5), "20");

  auto line = [](int tickedCell, const char* debt, const char* interest) {
    QStringList cells(9);
    // Cells are numbered from 1 but the list from 0, so cell 5 is cells[4]; the debt is cell 8 and
    // the interest cell 9.
    if (tickedCell) cells[tickedCell - 1] = kTick;
    cells[7] = QLatin1String(debt);
    cells[8] = QLatin1String(interest);
    return cells.join('\t');
  };
  p.VD(0, 3) = QStringLiteral("1");
  // The count says three lines; only two are there. A line may carry more cells.
  schedule("SJVSJAVA062", QStringLiteral("3") + QChar(0xA6) + QChar(0xA6) + line(5, "300", "3") + QChar(0xA6) +
                              line(4, "200", "2") + QStringLiteral("\textra") + QChar(0xA6));
  write("SJ");
  // A tick in cell 4 does not count, so 200 and 2 land in the items without a tick. The surplus
  // cell and the lacking third line change nothing.
  EXPECT_EQ(record(0), rec({"300", "", "200", "2", "3", "", "", "", ""}));

  // A count that is not a number reads as no lines at all, although one line follows.
  schedules::scheduleState().gAufstellungen.Item("SJVSJAVA062")->Inhalt = QStringLiteral("x") + QChar(0xA6) + QChar(0xA6) + line(5, "300", "3");
  write("SJ");
  EXPECT_EQ(record(0), rec(empties(9)));
}

TEST_F(GeHandOver, RealEstateLumpSumsInFixedPoint) {
  core::ValueArrays& p = core::valueStore().pages;
  p.VN(0, 88) = QStringLiteral("1000");
  p.VN(0, 91) = QStringLiteral("50");
  write("HH");
  EXPECT_EQ(item(0, 4), "-1.00");
  EXPECT_EQ(item(0, 3), "1000");
  // The same figures give another lump sum without Kapital: -0.75 in place of -1.00.
  core::gProjekt().Kapital = false;
  write("VH");
  EXPECT_EQ(item(0, 4), "-0.75");

  p.VN(0, 91).clear();
  // Taken off as a percentage: 1000 less 20 percent is the 800 in item 3.
  p.VN(0, 92) = QStringLiteral("20");
  p.VN(0, 128) = QStringLiteral("333.33");
  // 333.33 less 10 percent is exactly 299.997. Binary floating point cannot hold such values
  // exactly, so the text could otherwise end in stray digits.
  p.VN(0, 130) = QStringLiteral("10");
  // Ten property rows: item 1 the larger of the value and the sum of the two further amounts
  // (110 + 25), item 8 the value, else the first further amount (101 + 25).
  p.VN(0, 0) = QStringLiteral("100.5");
  p.VN(0, 5) = QStringLiteral("40");
  p.VN(0, 6) = QStringLiteral("70");
  // This row has no value of its own, so its 25 enters both items. In the first row 100.5 loses to
  // 40 + 70 for item 1 and rounds up to 101 for item 8.
  p.VN(0, 12) = QStringLiteral("25");
  write("HH");
  EXPECT_EQ(record(0), rec({"135", "", "800", "0.00", "299.997", "", "", "126"}));
}

TEST_F(GeHandOver, AllocationRowsOfGenevaAndOfTheOtherCantons) {
  core::ValueArrays& p = core::valueStore().pages;
  // Names that begin with GE, in capitals or not, count as Geneva, so ge and GEX do. The other
  // three rows, the blank one among them, count as other cantons.
  const std::array<const char*, 5> cantons = {"ge", "GEX", "VD", "", "ZH"};
  for (int r = 0; r < 5; ++r) {
    p.VA(0, r + 2) = QLatin1String(cantons[static_cast<std::size_t>(r)]);
    p.VN(0, r + 60) = QStringLiteral("10");
    p.VR(1, r + 39) = QStringLiteral("20");
    p.VR(1, r + 7) = QStringLiteral("5");
    p.VN(1, r + 31) = QStringLiteral("7");
  }
  p.VR(0, 19) = QStringLiteral("-100");
  p.VR(0, 20) = QStringLiteral("60");
  // The blank before the tick must not hide it.
  p.VA(0, 37) = QStringLiteral(" ") + kTick;
  p.VA(0, 38) = kTick;
  p.VA(0, 43) = QStringLiteral("note");
  core::setCachedUebergabe(QStringLiteral("EA2"), QStringLiteral("A"), rec({"1000"}));
  core::setCachedUebergabe(QStringLiteral("EA2"), QStringLiteral("B"), rec({"2000"}));
  // The remaining sheets are cached as empty, so sheet 2 alone adds to the totals of the main
  // sheet.
  for (const char* sheet : {"EA1", "EA3"}) {
    core::setCachedUebergabe(QLatin1String(sheet), QStringLiteral("A"), QString());
    core::setCachedUebergabe(QLatin1String(sheet), QStringLiteral("B"), QString());
  }

  write("EA", "EAL");
  EXPECT_EQ(item(0, 1), "1030");             // three other rows and sheet 2
  EXPECT_EQ(item(0, 3), QStringLiteral("ge¦GEX¦VD¦¦ZH¦"));
  EXPECT_EQ(item(0, 14), "60");              // the negative row counts 0
  EXPECT_EQ(item(0, 15), "-100");            // ticked, text blank
  // Both rows with their signs, -100 + 60. Item 14 leaves out the negative row, and item 15 the
  // ticked row that has a text.
  EXPECT_EQ(item(0, 16), "-40");
  // Three other rows of 20 and the 2000 of sheet 2.
  EXPECT_EQ(item(1, 1), "2060");
  EXPECT_EQ(item(1, 36), "25");              // T1 of B.VR(r + 7) with Kapital
  EXPECT_EQ(item(1, 41), "10");              // G3 of B.VR(r + 7) on EA

  // A further sheet hands over its own rows alone, 3 x 10 and 3 x 20; the cached sheets are added
  // on the main sheet.
  write("EA", "EA2");
  EXPECT_EQ(item(0, 1), "30");
  EXPECT_EQ(item(1, 1), "60");

  // VA's Geneva rows take B.VN(r + 31) whatever Kapital says; T1 follows Kapital.
  write("VA", "VA1");
  // Two Geneva rows of 7. Item 36 sums all five rows instead: 5 x 5 with Kapital, 5 x 7 without.
  EXPECT_EQ(item(1, 41), "14");
  EXPECT_EQ(item(1, 36), "25");
  core::gProjekt().Kapital = false;
  write("VA", "VA1");
  EXPECT_EQ(item(1, 36), "35");
  EXPECT_EQ(item(1, 41), "14");
}

TEST_F(GeHandOver, IntercommunalFlagsAndDifferences) {
  core::ValueArrays& p = core::valueStore().pages;
  p.VN(0, 35) = QStringLiteral("50");
  p.VN(0, 40) = QStringLiteral("100");
  p.VN(0, 60) = QStringLiteral("30");
  p.VN(0, 55) = QStringLiteral("120");
  write("EB", "EBL");
  EXPECT_EQ(item(0, 11), "-30");  // A.VN45 when A.VN40 is set: 0 − 30
  // The 100 in VN(0, 40) less the 120 in VN(0, 55); a negative difference is kept.
  EXPECT_EQ(item(0, 16), "-20");
  EXPECT_EQ(item(0, 29), "100");
  EXPECT_EQ(item(0, 45), "1");
  EXPECT_EQ(item(0, 46), "0");
  EXPECT_EQ(item(0, 48), "1");

  p.VR(1, 39) = QStringLiteral("150");
  p.VN(1, 102) = QStringLiteral("100");
  p.VN(1, 108) = QStringLiteral("80");
  p.VN(1, 69) = QStringLiteral("9");
  write("EB", "EB1");
  // 150 - 80 = 70: the amount in VN(1, 108) is taken off, not the 100 in VN(1, 102), which would
  // give 50.
  EXPECT_EQ(item(1, 3), "70");
  EXPECT_EQ(item(1, 38), "9");
  EXPECT_EQ(item(1, 40), "9");
  // mid counts from 0, so these are items 46 to 48, the flags at the end of the record.
  EXPECT_EQ(record(1).split(kSep).mid(45, 3), (QStringList{"0", "0", "1"}));
}

class GeHandOverMasterData : public GeHandOver {
 protected:
  void SetUp() override {
    GeHandOver::SetUp();
    // The columns start as alt, so one that a writer leaves alone can be told from one that it
    // blanks.
    for (const char* column : {"LaufNr", "BeginnGJahr", "EndeGJahr", "RegisterNr", "IBANNr"})
      core::gFelder().Add(QLatin1String(column), QStringLiteral("alt"));
  }
  static QString master(const char* column) { return core::feldTextIn(core::gFelder(), QLatin1String(column)); }
};

TEST_F(GeHandOverMasterData, TheAssociationsPageGivesTheIban) {
  core::ValueArray& va = core::VA();
  va(0, 49) = QStringLiteral("20150042");
  va(0, 31) = QStringLiteral("01.01.2014");
  va(0, 32) = QStringLiteral("31.12.2014");
  // This end date wins over the one in VA(0, 32).
  va(0, 34) = QStringLiteral("30.06.2014");
  va(0, 15) = QStringLiteral("CH-660-0000009-9");
  // CH is put in front of a number typed without it; letters already there stay as typed, small
  // ones too. CH with nothing after it counts as no number and blanks the column.
  const std::vector<std::pair<const char*, const char*>> ibans = {
      {"56 0000 0000 0000 0001", "CH56 0000 0000 0000 0001"},
      {"ch56 0000", "ch56 0000"},
      {"", ""},
      {"CH", ""},
  };
  for (const auto& [typed, expected] : ibans) {
    va(0, 39) = QLatin1String(typed);
    write("VE");
    EXPECT_EQ(master("IBANNr"), QLatin1String(expected)) << typed;
  }
  EXPECT_EQ(master("LaufNr"), "20150042");
  EXPECT_EQ(master("BeginnGJahr"), "01.01.2014");
  EXPECT_EQ(master("EndeGJahr"), "30.06.2014");
  EXPECT_EQ(master("RegisterNr"), "CH-660-0000009-9");
}

TEST_F(GeHandOverMasterData, TheMainFormGivesItsNumbersOnlyForACapitalCompany) {
  core::ValueArray& main = core::GHVA();
  main(0, 51) = QStringLiteral("7");
  main(0, 15) = QStringLiteral("CH-660-0000009-9");
  main(0, 33) = QStringLiteral("01.07.2014");
  // Without Kapital the writer must not touch the register number, even though one is entered.
  core::gProjekt().Kapital = false;
  write("GH");
  EXPECT_EQ(master("RegisterNr"), "alt");
  core::gProjekt().Kapital = true;
  write("GH");
  EXPECT_EQ(master("RegisterNr"), "CH-660-0000009-9");
  EXPECT_EQ(master("LaufNr"), "7");
  EXPECT_EQ(master("BeginnGJahr"), "01.07.2014");
  // No end date is entered, so the old one is blanked rather than kept. The IBAN below is left
  // alone by this form.
  EXPECT_EQ(master("EndeGJahr"), "");
  EXPECT_EQ(master("IBANNr"), "alt");
}

TEST_F(GeHandOver, SavingWritesTheRowsOfTheRecords) {
  for (const auto& [group, code] : {std::pair{"QEA", "QE"}, {"SML", "SM"}})
    addPage(QLatin1String(group), QLatin1String(code), QLatin1Char('A'), QStringLiteral("A---"), false);
  putRow(QStringLiteral("UEBERGABE"), QStringLiteral("A1234"), QStringLiteral("QEA"), QStringLiteral("stays"));
  // Speichern has the records built itself, as no test step calls the writer first; the current
  // form must therefore be set before it.
  auto save = [](const char* code, const char* group, const char* pages) {
    core::gTaxForm().curName = QLatin1String(code);
    core::gTaxForm().curDBField = QLatin1String(group);
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QLatin1String(pages), true, true, false, true);
  };
  // A form that hands over nothing replaces a record stored before with the empty one.
  save("QE", "QEA", "A---");
  EXPECT_EQ(stored(QStringLiteral("UEBERGABE"), QStringLiteral("A1234"), QStringLiteral("QEA")), "");

  save("SM", "SML", "A---");
  EXPECT_EQ(stored(QStringLiteral("UEBERGABE"), QStringLiteral("A1234"), QStringLiteral("SML")), rec(empties(5)));
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("SML")), rec(empties(5)));

  // For the main form, page A is stored from gUebergabeGH. The alt in the record of page B must
  // not reach the database, yet the empty pages still get their rows.
  core::valueStore().gUebergabeGH = rec({"1", "2"});
  core::valueStore().gUebergabePages[1] = QStringLiteral("alt");
  save("GH", "GHS", "ABCD");
  for (const char* letter : {"A", "B", "C", "D"}) {
    const auto row = stored(QStringLiteral("UEBERGABE"), QLatin1String(letter) + QStringLiteral("1234"), QStringLiteral("GHS"));
    ASSERT_TRUE(row.has_value()) << letter;
    EXPECT_EQ(*row, QLatin1String(letter) == QLatin1String("A") ? rec({"1", "2"}) : QString()) << letter;
  }
}

TEST_F(GeHandOver, LeavingAnUnchangedSheetSavesItWhenItsListMoved) {
  addPage(QStringLiteral("WJV"), QStringLiteral("WJ"), QLatin1Char('A'), QStringLiteral("A---"), false);
  core::TaxForm& open = core::gTaxForm();
  // Copies the definition into the current form, so the two assignments below leave the list of
  // forms unchanged.
  open = *core::gTaxForms().Item(QStringLiteral("WJV WJA"));
  open.curName = open.Name;
  open.curDBField = open.DBField;
  core::valueStore().pages.VD(0, 4) = QStringLiteral("1");
  const QString tab(QLatin1Char('\t'));
  auto content = [&tab](const char* value) {
    // The title and two blank cells come first, which puts the value into cell 4.
    return QStringLiteral("1") + QChar(0xA6) + QChar(0xA6) + QStringLiteral("Titre") + tab + tab + tab +
           QLatin1String(value) + QChar(0xA6);
  };
  schedule("WJVWJAVN065", content("5000"));
  schedule("WJVWJAVN105", QString());
  schedule("WJVWJAVN145", QString());
  core::cantonLayer().KantonWriteUebergabe(QStringLiteral("WJ"));
  // Serves as the record saved last. It has to match the present state, or the first FN_Save would
  // already find a difference.
  core::setCachedUebergabe(QStringLiteral("WJV"), QStringLiteral("A"), record(0));

  core::valueStore().gPageChanged = false;
  EXPECT_FALSE(shell::FN_Save(false));
  // gPageChanged stays false, so the differing record, 7000 against 5000, is the sole cause of the
  // save.
  schedules::scheduleState().gAufstellungen.Item("WJVWJAVN065")->Inhalt = content("7000");
  EXPECT_TRUE(shell::FN_Save(false));
  EXPECT_EQ(item(0, 5), "7000");
}

}  // namespace
