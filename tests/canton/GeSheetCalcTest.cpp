/*
 * Runs the Geneva sheet calculations on small hand-made inputs and checks the fields they write.
 * `GeSheets` installs the canton layer and defines the schedules; a test then opens a page, types
 * values into the shared arrays through `va`, `vn`, `vr` and `vd`, and calls `kalk` with the
 * form's code. Opening a page empties those arrays, so inputs must be typed after `openPage`.
 * Figures from other sheets arrive as cached hand-over records built by `rec`, and schedule lists
 * as text built by `content`. Cells hold text, so an empty result differs from "0".
 */
#include "tests/canton/GenevaFixture.h"

#include "canton/ge/GeAnnexes.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeParticipations.h"
#include "canton/ge/GeRealEstate.h"
#include "canton/ge/GeScheduleAccess.h"

#include "core/Error.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "schedules/ScheduleStore.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kTick(QChar(252));
const QString kSep(QChar(0xFF));
const QChar kBar(0xA6);

// A securities row: column (from 1) → cell.
using Row = std::map<int, QString>;

// Builds a list as the schedule store keeps it: the row count, two bars, then tab-joined rows each
// closed by a bar. Two rows begin with "2¦¦". Every row gets all its columns, since a cell is
// found by its position.
QString content(const std::vector<Row>& rows, int columns = 30) {
  QString text = QString::number(rows.size()) + kBar + kBar;
  for (const Row& row : rows) {
    QStringList cells(columns, QString());
    // Columns count from 1, so a key must lie between 1 and `columns`.
    for (const auto& [column, cell] : row) cells[column - 1] = cell;
    text += cells.join(QLatin1Char('\t')) + kBar;
  }
  return text;
}

// Every item is closed by the separator, the last one too, and empty items keep the later ones in
// position.
QString rec(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + kSep;
  return text;
}

// The Geneva layer on a form-data database of return 7, with the two securities lists and
// an allocation schedule defined, and the page of a form open on the arrays.
class GeSheets : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Lumen SA"));
    core::gFelder().Add(QStringLiteral("RegisterNr"), QStringLiteral("CHE-1"));
    core::gProjekt().setYear(2015);
    // The lookups raise an error for a schedule without a definition, so both securities lists
    // need one even in tests that fill only the first.
    for (const char* key : {canton::ge::kSecuritiesFirst, canton::ge::kSecuritiesSecond, "EAVEAAVN070"})
      define(QLatin1String(key), QStringLiteral("10%130%11").replace(QLatin1Char('%'), kBar));
  }

  // Makes the page of the key ("WJV WJA") the current form, in the catalogue.
  static core::TaxForm& openPage(const QString& key) {
    // Drops the values of the page opened before, so nothing typed there reaches the next
    // calculation.
    core::resetValueStore();
    // An existing entry is kept, and with it its entered state, when a page is opened again.
    if (!core::gTaxForms().Item(key)) {
      core::TaxForm& entry = core::gTaxForms().Add(key);
      entry.DBField = key.left(3);
      entry.Name = key.mid(4, 2);
      entry.page = key.mid(6, 1);
      entry.Pages = QStringLiteral("A---");
    }
    return canton_testing::makeCurrentForm(key);
  }
  // The flag is stored in the negative. The key must already be in the catalogue, because the
  // pointer is used unchecked.
  static bool entered(const QString& key) { return !core::gTaxForms().Item(key)->NotErfasst; }

  // These accessors return references, so a test can type into a cell as well as read it.
  static QString& va(int i) { return core::VA()(0, i); }
  static QString& vn(int i) { return core::VN()(0, i); }
  static QString& vr(int i) { return core::VR()(0, i); }
  static QString& vd(int i) { return core::VD()(0, i); }
  static void kalk(const char* code) { core::cantonLayer().KalkForm(QLatin1String(code)); }
};

TEST_F(GeSheets, SecuritiesRowsAreFoundByDesignationAndRowNumber) {
  // Column 2 holds the designation and column 10 the row number that the lookup returns. The
  // spaces and mixed case here match the search texts only after trimming and ignoring case.
  store(canton::ge::kSecuritiesFirst, content({{{2, "ALPHA SA"}, {10, "1"}, {4, ""}, {5, "1200.60"}, {6, "300.40"}, {9, "50.50"}},
                                               {{2, "Beta"}, {10, "2"}},
                                               {{2, "beta "}, {10, "3"}}}));
  store(canton::ge::kSecuritiesSecond, content({{{2, "Gamma"}, {10, "2"}, {4, "800"}}, {{2, "Delta"}, {10, "7"}}}));
  using canton::ge::WJAufstellungLesen;
  EXPECT_EQ(WJAufstellungLesen("  alpha sa "), "1");
  EXPECT_EQ(WJAufstellungLesen("BETA"), "3");  // the later of two rows
  EXPECT_EQ(WJAufstellungLesen("gamma"), "2");
  // An unknown name gives "-1", a blank one an empty text, so callers can tell the two apart.
  EXPECT_EQ(WJAufstellungLesen("Omega"), "-1");
  EXPECT_EQ(WJAufstellungLesen("  "), "");
  // Row 2's column 4 is empty in the first list: the second list answers.
  EXPECT_EQ(canton::ge::WJAufstellungSumme(2, 4), "800");
  EXPECT_EQ(canton::ge::WJAufstellungSumme(0, 4), "");
  EXPECT_EQ(canton::ge::WJAufstellungSumme(9, 2), "");
  // Each amount is rounded before the sum. Rounding only the result, 950.70, would give 951.
  EXPECT_EQ(canton::ge::WJAufstellungWert(1), "952");  // 1201 − 300 + 51
  // Row 7 exists but holds no amounts, which gives an empty text and not "0".
  EXPECT_EQ(canton::ge::WJAufstellungWert(7), "");
  EXPECT_EQ(canton::ge::WJAufstellungWert(-1), "");
}

TEST_F(GeSheets, AMissingDefinitionIsAnErrorNamingTheKey) {
  // The lookup needs both lists, so taking away the second definition is enough to make it throw.
  state().gAufstellungen.Remove(QLatin1String(canton::ge::kSecuritiesSecond));
  try {
    canton::ge::WJAufstellungLesen("x");
    FAIL();
  } catch (const core::Error& e) {
    EXPECT_TRUE(e.description().contains(QLatin1String(canton::ge::kSecuritiesSecond)));
  }
}

TEST_F(GeSheets, AllocationRowsSumTheOtherSheetsBlocks) {
  std::vector<Row> rows;
  for (int line = 1; line <= 7; ++line) {
    Row row{{4, QString::number(line)}};
    // Each cell holds its own column number, so a total shows exactly which columns went into it.
    for (int column = 5; column <= 24; ++column) row[column] = QString::number(column);
    rows.push_back(row);
  }
  store("EAVEAAVN070", content(rows));
  std::array<QString, 6> sums{"100", "", "", "", "", ""};
  std::array<QString, 6> values;
  canton::ge::AufstellungInhaltKopieren(sums, values, "EAVEAAVN070", 0);
  // Sheet 0 leaves out its own block, columns 5 to 9, and adds the other three to the 100 already
  // there: 100 + 255 = 355.
  EXPECT_EQ(sums[0], QString::number(100 + (10 + 24) * 15 / 2));  // columns 10 to 24
  EXPECT_EQ(values[5], "6");
  std::array<QString, 6> lastSheet;
  canton::ge::AufstellungInhaltKopieren(lastSheet, values, "EAVEAAVN070", 3);
  // Sheet 3 owns columns 20 to 24, so 5 to 19 remain: 180. An empty starting sum counts as zero.
  EXPECT_EQ(lastSheet[1], QString::number((5 + 19) * 15 / 2));  // columns 5 to 19

  // Rows the schedule does not hold stay as they were.
  store("EAVEAAVN071", content({{{4, "x"}, {5, "1.5"}}}));
  define("EAVEAAVN071", QStringLiteral("10%130%11").replace(QLatin1Char('%'), kBar));
  std::array<QString, 6> kept{"", "5", "", "", "", ""};
  std::array<QString, 6> columnFour{"", "old", "", "", "", ""};
  canton::ge::AufstellungInhaltKopieren(kept, columnFour, "EAVEAAVN071", 1);
  // For sheet 1, column 5 lies in another sheet's block, so its 1.5 counts and is rounded to 2.
  EXPECT_EQ(kept[0], "2");
  EXPECT_EQ(columnFour[0], "x");
  EXPECT_EQ(kept[1], "5");
  EXPECT_EQ(columnFour[1], "old");
}

TEST_F(GeSheets, TheFirstSecuritiesListStampsTheSheetsItReaches) {
  const QString stamp0 = core::fnEnDeCr(QStringLiteral("E 01.02.2015"));
  // A three-row list is stamped "N" and the others "E 01.02.2015", so the result shows which
  // sheets the latest call reached.
  auto stamp = [&](int rows, const char* key = canton::ge::kSecuritiesFirst) {
    state().gAufstellungen.Item(QLatin1String(key))->Inhalt = content(std::vector<Row>(static_cast<std::size_t>(rows)));
    core::cantonLayer().AufstellungSeitenZustand(QLatin1String(key), rows == 3 ? core::fnEnDeCr(QStringLiteral("N")) : stamp0, 0);
  };
  auto stamped = [&] {
    QStringList sheets;
    for (int s = 0; s <= 5; ++s)
      sheets << zustand('A', QStringLiteral("B0") + QString::number(s)).value_or(QStringLiteral("-"));
    return sheets.join(' ');
  };
  stamp(0);
  EXPECT_EQ(stamped(), "- - - - - -");
  // Five rows go on a sheet, so the sixth row reaches B01.
  stamp(6);
  EXPECT_EQ(stamped(), "E 01.02.2015 E 01.02.2015 - - - -");
  stamp(3);  // B01 keeps its state
  EXPECT_EQ(stamped(), "N E 01.02.2015 - - - -");
  // 25 rows fill B00 to B04, and the 26th reaches B05.
  stamp(26);
  EXPECT_EQ(stamped().count("E 01.02.2015"), 6);
  stamp(30, canton::ge::kSecuritiesSecond);
  EXPECT_EQ(stamped().count("E 01.02.2015"), 6);
}

TEST_F(GeSheets, SavingASixRowSecuritiesListStampsTheFirstTwoCostSheets) {
  ASSERT_EQ(core::gProjekt().Kanton(), "GE");
  schedules::Aufstellung& list = *state().gAufstellungen.Item(QLatin1String(canton::ge::kSecuritiesFirst));
  list.Inhalt = content(std::vector<Row>(6, Row{{2, "Titre"}, {10, "1"}}));
  bool unchanged = false;
  // The same stamping is reached here through the schedule store's edit mark and not by calling
  // the layer directly.
  schedules::MarkScheduleEdited(list, 0, unchanged);
  EXPECT_EQ(zustand('A', "B00"), "E 01.02.2015");
  EXPECT_EQ(zustand('A', "B01"), "E 01.02.2015");
  // B02 would need an eleventh row.
  EXPECT_EQ(zustand('A', "B02"), std::nullopt);
}

TEST_F(GeSheets, SecuritiesFormDifferencesTotalsAndRowNumbers) {
  openPage("WJV WJA");
  kalk("WJ");
  EXPECT_TRUE(entered("WJV WJA"));  // entered while empty
  for (int t = 0; t <= 17; ++t) EXPECT_EQ(vr(t), "") << t;

  // The amounts are rounded before they are subtracted: 101 - 0 = 101, where the plain difference
  // 100.10 would round to 100. VN 50 and 51 likewise give 11.
  vn(3) = "100.50";
  vn(4) = "0.40";
  // Equal amounts leave the difference in VN 47 empty, not "0".
  vn(6 * 7 + 3) = "5";
  vn(6 * 7 + 4) = "5";
  vn(50) = "10.5";
  vn(51) = "0.4";
  vn(6 * 5 + 6) = "7";
  va(36) = "Only a name";
  vn(8 * 5 + 65) = "1";
  vn(8 * 12 + 66) = "2";
  vn(8 * 12 + 68) = "300";
  vn(8 * 12 + 71) = "4.4";
  kalk("WJ");
  EXPECT_EQ(vn(5), "101");
  EXPECT_EQ(vn(6 * 7 + 5), "");
  EXPECT_EQ(vn(52), "11");
  // The total takes the differences, not the amounts: 101 from the first row and nothing from the
  // equal pair.
  EXPECT_EQ(vr(0), "101");
  EXPECT_EQ(vr(4), "7");  // the column after the difference, rows 5 to 7
  EXPECT_EQ(vr(6), "11");
  EXPECT_EQ(vr(15), "300");
  EXPECT_EQ(vr(16), "4");
  EXPECT_EQ(vd(7), "1");
  EXPECT_EQ(vd(8), "");
  EXPECT_EQ(vd(12), "1000");
  EXPECT_EQ(vd(19), "10002");
  EXPECT_EQ(va(0), "Lumen SA");
}

TEST_F(GeSheets, DebtsFormTotalsTheFirstTwoFieldsOfEachSection) {
  openPage("SJV SJA");
  core::gTaxForms().Item("SJV SJA")->NotErfasst = true;
  kalk("SJ");
  EXPECT_TRUE(entered("SJV SJA"));
  // Each field holds its own index, so a total taken one field too far along shows: VR 1 must be
  // 50, while the neighbouring fields give the 55 of VR 2.
  for (int i = 0; i <= 57; ++i) vn(i) = QString::number(i);
  kalk("SJ");
  EXPECT_EQ(vr(0), "3");
  EXPECT_EQ(vr(1), QString::number(4 + 7 + 10 + 13 + 16));
  EXPECT_EQ(vr(2), QString::number(5 + 8 + 11 + 14 + 17));
  EXPECT_EQ(vr(3), QString::number(19 + 22 + 25 + 28 + 31));
  // In this section a row has two fields, so the step is 2 and not 3.
  EXPECT_EQ(vr(7), QString::number(48 + 50 + 52 + 54 + 56));
  EXPECT_EQ(vr(8), QString::number(49 + 51 + 53 + 55 + 57));
}

TEST_F(GeSheets, CostSheetShareResultAndEmptiedAmounts) {
  store(canton::ge::kSecuritiesFirst, content({{{2, "Alpha"}, {10, "4"}}}));
  openPage("B00 B2A");
  // The sheet starts as entered, and calculating it while empty takes that state away, unlike the
  // securities form above.
  core::gTaxForms().Item("B00 B2A")->NotErfasst = false;
  kalk("B2");
  EXPECT_FALSE(entered("B00 B2A"));
  // The typed name is looked up in the securities list: "alpha" finds "Alpha", whose row number 4
  // lands in VD 1.
  vd(7) = "alpha";
  va(7) = "1.2.14";
  va(8) = "abc";
  vn(0) = "3000";
  vn(5) = "1000";
  vn(6) = "1000";
  vn(15) = "1000.4";
  vn(20) = "2000.6";
  vn(55) = "500.5";
  vn(2) = "4000";
  vn(7) = "1000";
  // This is VN i+80 for i = 2, the column whose amounts stand in VN 2 and VN 7.
  vn(82) = "1";
  kalk("B2");
  EXPECT_EQ(va(2), "alpha");
  EXPECT_EQ(vd(1), "4");
  EXPECT_EQ(vd(2), "");
  // A short date is written out in full, and a text that is no date is emptied.
  EXPECT_EQ(va(7), "01.02.2014");
  EXPECT_EQ(va(8), "");
  // 1000 of 3000 as a percentage with three decimals.
  EXPECT_EQ(vn(10), "33.333");
  EXPECT_EQ(vd(17), "33.333");
  EXPECT_EQ(vn(11), "");  // VN 1 empty
  // Rounded parts again: 1000 + 2001 - 501 = 2500.
  EXPECT_EQ(vn(75), "2500");
  EXPECT_EQ(vd(12), "2500");
  // A positive VN i+80 empties the amounts after the share was computed.
  EXPECT_EQ(vn(12), "25.000");
  EXPECT_EQ(vn(2), "");
  EXPECT_EQ(vn(7), "");
  EXPECT_TRUE(entered("B00 B2A"));
}

// Prepares one participation whose figures come from four places: the securities list, the cost
// sheet B00, and the hand-overs of WJV and SJV. The tests vary single inputs of this case.
class GeParticipation : public GeSheets {
 protected:
  void SetUp() override {
    GeSheets::SetUp();
    core::gProjekt().Kapital = true;
    store(canton::ge::kSecuritiesFirst,
          content({{{1, "CH-1"}, {2, "ALPHA SA"}, {10, "1"}, {4, "80000"}, {5, "250000"}}}));
    core::setCachedUebergabe("B00", "A", rec({"1", "400000", "100000", "30000"}));
    QStringList wj(11, QString());
    wj[8] = "1000000";
    core::setCachedUebergabe("WJV", "A", rec(wj));
    QStringList sj(9, QString());
    sj[7] = "30000";
    core::setCachedUebergabe("SJV", "A", rec(sj));
    // Must come before the typed values below, because opening the page resets the arrays. The
    // cached records above are set apart from it.
    openPage("B3L B3A");
    // Link cells: "1" lets the calculation fill its field, "0" keeps what was typed there.
    for (int i = 53; i <= 92; ++i) vd(i) = "1";
    va(3) = "alpha sa";
    va(6) = "BF";
    vn(5) = "50000";
    vn(8) = "10000";
    core::valueArrays(true).VR(1, 10) = "16000";
  }
};

TEST_F(GeParticipation, AParticipationFollowsFromShareAndValueToItsNetYield) {
  kalk("B3");
  // The chain in numbers: 100000 of 400000 is 25.00; 50000 - 30000 = 20000, less 10000 is 10000; 5
  // percent of that is 500; 250000 of 1000000 takes 7500 of the 30000; 10000 - 500 - 7500 = 2000.
  const std::map<int, QString> expected = {{0, "400000"}, {1, "100000"}, {2, "25.00"}, {3, ""},     {4, "250000"},
                                           {6, "30000"},  {7, "20000"},  {9, "10000"}, {10, "500"}, {11, "7500"},
                                           {12, "2000"},  {13, ""}};
  for (const auto& [index, value] : expected) EXPECT_EQ(vn(index), value) << "VN " << index;
  EXPECT_EQ(vd(12), "1");
  EXPECT_EQ(va(2), "CH-1");
  EXPECT_EQ(va(5), "25.000");
  EXPECT_EQ(vn(70), "1000000");
  EXPECT_EQ(vn(73), "30000");
  EXPECT_EQ(vr(0), "2000");
  EXPECT_EQ(va(27), kTick);
  EXPECT_EQ(vn(74), "16000");
  EXPECT_EQ(vn(75), "2000");
  // The reduction is the net yield over the profit: 2000 of 16000 is 12.5 percent.
  EXPECT_EQ(vr(1), "12.5");
  EXPECT_EQ(vd(10), kTick);
  EXPECT_EQ(vr(2), "");
  EXPECT_EQ(vd(11), "");
}

TEST_F(GeParticipation, LinkCellsKindsAndSignsOfTheNetYield) {
  // A link cell "0" keeps the typed value.
  vd(63) = "0";
  vn(4) = "500000";
  kalk("B3");
  EXPECT_EQ(vn(4), "500000");
  EXPECT_EQ(vd(43), "500000");
  // The typed 500000 is half of the 1000000 in total, hence half of the 30000.
  EXPECT_EQ(vn(11), "15000");

  // A negative result lands in VN 13.
  vn(8) = "40000";
  kalk("B3");
  EXPECT_EQ(vn(12), "");
  // 20000 - 40000 is already negative, so no 5 percent is taken off before the 15000.
  EXPECT_EQ(vn(13), QString::number(-20000 - 15000));
  EXPECT_EQ(vr(0), "");

  // Share 9.99, value below 1000000: no net result unless the kind is "BC".
  core::setCachedUebergabe("B00", "A", rec({"1", "10000", "999", "30000"}));
  vn(8) = "10000";
  kalk("B3");
  EXPECT_EQ(vn(2), "9.99");
  // At this share the value comes from column 4 of the list into VN 3; the 25 percent case took
  // column 5 into VN 4.
  EXPECT_EQ(vn(3), "80000");
  EXPECT_EQ(vn(6), "");
  EXPECT_EQ(vn(12), "");
  va(6) = "BC";
  kalk("B3");
  // VN 6 is empty for this share, so the sum starts from the full 50000, and 2000 is 5 percent of
  // the remaining 40000.
  EXPECT_EQ(vn(12), "23000");  // 50000 − 10000 − 2000 − 15000
}

TEST_F(GeParticipation, SupplementarySheetsTakeTheFirstSheetsFigures) {
  core::setCachedUebergabe("B3L", "A", rec({"12.5", "", "2000", "1000000", "30000", "500", kTick, ""}));
  core::setCachedUebergabe("B31", "A", rec({"", "", "1000"}));
  openPage("B31 B3A");
  // Opening B31 cleared the cells set by the fixture, so the link cells are needed again.
  for (int i = 53; i <= 92; ++i) vd(i) = "1";
  vn(75) = "5";
  kalk("B3");
  EXPECT_EQ(vn(70), "1000000");
  // The first sheet's 30000 plus the 500 it hands over as its sixth item.
  EXPECT_EQ(vn(73), "30500");
  EXPECT_EQ(va(27), kTick);
  EXPECT_EQ(vn(74), "");
  // The typed 5 is emptied, as the reduction fields stay blank on a supplementary sheet.
  EXPECT_EQ(vn(75), "");
  EXPECT_EQ(vr(1), "");
  EXPECT_EQ(vd(10), "");
}

TEST(GeReduction, PercentagesRoundOnceHalfToEven) {
  using canton::ge::ReduktionsProzent;
  // The exact value is 12.0625, a tie that goes to the even digit 2. The next case, 12.1875, goes
  // up to the even 8.
  EXPECT_EQ(ReduktionsProzent("1930", "16000"), "12.062");
  EXPECT_EQ(ReduktionsProzent("1950", "16000"), "12.188");
  // The exact value 12.06251 lies above the tie. Rounding to four decimals first would make it
  // 12.0625 and then 12.062.
  EXPECT_EQ(ReduktionsProzent("1206251", "10000000"), "12.063");
  // A yield above the profit is capped at 100, written without decimals.
  EXPECT_EQ(ReduktionsProzent("20000", "16000"), "100");
  EXPECT_EQ(ReduktionsProzent("", "16000"), "");
  EXPECT_EQ(ReduktionsProzent("-5", "16000"), "");
}

TEST_F(GeSheets, B2SlotsAreFoundInSheetAndSlotOrder) {
  // A slot takes four items and starts with its row number, so this record holds row 3 in slot 0,
  // nothing in slot 1 and row 5 in slot 2. B01 also holds row 5, but B00 is searched first.
  core::setCachedUebergabe("B00", "A", rec({"3", "", "", "", "", "", "", "", "5"}));
  core::setCachedUebergabe("B01", "A", rec({"5"}));
  for (const char* sheet : {"B02", "B03", "B04", "B05"}) core::setCachedUebergabe(sheet, "A", rec({"9"}));
  int slot = -1;
  EXPECT_EQ(canton::ge::B2BlattSuchen(slot, 5), "B00");
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(canton::ge::B2BlattSuchen(slot, 0), "B00");  // the first slot without row number
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(canton::ge::B2BlattSuchen(slot, 7), "");
}

TEST_F(GeSheets, RealEstateSheetCodesValuesAndTotals) {
  openPage("H02 HHA");
  core::gProjekt().FB = true;
  for (int i = 21; i <= 30; ++i) vd(i) = "1";
  va(2) = "Rue A";
  va(5) = " v ";
  va(30) = "t";
  va(102) = "3";
  vn(86) = "11000";
  vn(87) = "5.5";
  vn(94) = "10340";
  vn(95) = "5.17";
  vn(102) = "5000";
  vn(103) = "0";
  vn(126) = "10340";
  vn(127) = "6.50";
  va(107) = "1";
  va(108) = "1";
  va(112) = "6";
  va(55) = "2016";
  va(59) = "abc";
  vn(1) = "1000.5";
  vn(2) = "200";
  vn(4) = "300";
  // The link cell of the second block, whose calculated value would be 10340 / 5.17 % = 200000.
  vd(22) = "0";
  vn(96) = "123";
  kalk("HH");
  // With `FB` set the code is 20 higher: 21 and 23 here, 1 and 3 after it is switched off below.
  EXPECT_EQ(vd(36), "21");
  EXPECT_EQ(vd(37), "");
  EXPECT_EQ(vd(86), "23");
  // The rent capitalised at its rate: 11000 / 5.5 % = 200000.
  EXPECT_EQ(vn(88), "200000");
  EXPECT_EQ(vd(66), "200000");
  EXPECT_EQ(vn(96), "123");  // link cell "0": typed value kept
  EXPECT_EQ(vd(67), "123");
  // A rate of 0 gives no value, so nothing is divided by it.
  EXPECT_EQ(vn(104), "");
  EXPECT_EQ(vn(128), "159077");
  // 5.5 is not among the rates with a code, so the cell stays empty although the value was
  // calculated.
  EXPECT_EQ(vd(46), "");
  EXPECT_EQ(vd(47), "6");
  EXPECT_EQ(vd(51), "7");
  EXPECT_EQ(vd(56), "3");
  EXPECT_EQ(vd(61), "4");
  EXPECT_EQ(va(55), "2014");
  EXPECT_EQ(va(59), "");
  EXPECT_EQ(va(63), "");
  // 1001 + 200 - 300 = 901.
  EXPECT_EQ(vn(5), "901");
  EXPECT_EQ(vn(0), "200123");  // blocks 0 and 1; the block naming property 6 counts nowhere
  EXPECT_EQ(va(72), "Rue A");
  EXPECT_EQ(va(87), "");
  EXPECT_EQ(va(52), "");  // property 3 has no texts
  EXPECT_EQ(vr(0), "1001");
  EXPECT_EQ(vr(6), "200123");
  EXPECT_EQ(vr(7), "159077");
  EXPECT_TRUE(entered("H02 HHA"));

  core::gProjekt().FB = false;
  kalk("HH");
  EXPECT_EQ(vd(36), "1");
  EXPECT_EQ(vd(86), "3");
}

TEST(GeRealEstateCodes, RatesAndKinds) {
  // Rates are compared as numbers, so "5.470" is found despite its last zero. A rate without a
  // code gives an empty text.
  const std::pair<const char*, const char*> rates[] = {{"5.07", "1"}, {"5.470", "2"}, {"3.19", "4"}, {"5.19", "5"},
                                                       {"5.17", "6"}, {"6.50", "7"},  {"3.3", "8"},  {"4.1", "9"},
                                                       {"5.26", "10"}, {"5.0", ""},   {"4.37", ""},  {"abc", ""}};
  for (const auto& [rate, code] : rates) EXPECT_EQ(canton::ge::SatzCode(rate), code) << rate;
  const std::pair<const char*, const char*> kinds[] = {{"A", "2"}, {" v ", "3"}, {"t", "4"}, {"R", "5"}, {"X", ""}};
  for (const auto& [kind, code] : kinds) EXPECT_EQ(canton::ge::ArtCode(kind), code) << kind;
}

TEST_F(GeSheets, BoardMembersAndCommitments) {
  openPage("BLL BLA");
  core::gTaxForms().Item("BLL BLA")->NotErfasst = true;
  va(3) = "PP";
  va(5) = "Co";
  // Codes are matched by case: "pp" gets neither code nor tick, while " PM " is accepted once its
  // spaces are trimmed.
  va(13) = "pp";
  va(15) = "Co";
  va(23) = " PM ";
  kalk("BL");
  EXPECT_EQ(vd(40), "1");
  EXPECT_EQ(va(11), kTick);
  EXPECT_EQ(vd(41), "");
  EXPECT_EQ(va(21), "");
  EXPECT_EQ(vd(42), "2");
  EXPECT_TRUE(entered("BLL BLA"));

  openPage("VPL VPA");
  core::gTaxForms().Item("VPL VPA")->NotErfasst = true;
  va(3) = "PP";
  va(5) = "Ca";
  kalk("VP");
  EXPECT_EQ(vd(40), "1");
  EXPECT_EQ(va(7), kTick);
  // This calculation fills code and tick but leaves the page not entered, unlike the board form
  // before it.
  EXPECT_FALSE(entered("VPL VPA"));

  openPage("QEL QEA");
  vd(1) = "G";
  vd(2) = "C";
  va(8) = kTick;  // row 1, second box
  kalk("QE");
  EXPECT_EQ(vd(1), "G");  // no box: the old code stays
  EXPECT_EQ(vd(2), "N");
  // A ticked box alone does not make the page entered; the amount in VN 5 does.
  EXPECT_FALSE(entered("QEL QEA"));
  vn(5) = "1";
  kalk("QE");
  EXPECT_TRUE(entered("QEL QEA"));
}

TEST_F(GeSheets, StockDepreciationAndSending) {
  openPage("SML SMA");
  vn(1) = "80000";
  vn(7) = "20000";
  vn(0) = "10";
  vn(6) = "4";
  vn(8) = "500";
  kalk("SM");
  EXPECT_EQ(va(3), "25.00");
  EXPECT_EQ(vn(13), "60000");
  EXPECT_EQ(va(4), "");
  // With no opening value in VN 2, the 500 makes the difference negative and leaves the percentage
  // empty.
  EXPECT_EQ(vn(14), "-500");
  EXPECT_EQ(va(2), "40.00");
  EXPECT_EQ(vn(12), "6");
  EXPECT_EQ(vr(0), "80000");  // row 0 in no total
  // 20000 + 500, and below it 60000 - 500 = 59500; the 10 and 4 of row 0 are left out.
  EXPECT_EQ(vr(1), "20500");
  EXPECT_EQ(vr(2), "59500");

  openPage("AAL AAA");
  vn(0) = "1000";
  vn(1) = "500";
  vn(3) = "300";
  vn(6 * 30 + 5) = "7";
  kalk("AA");
  // 1000 + 500 - 300 = 1200.
  EXPECT_EQ(vn(4), "1200");
  EXPECT_EQ(vr(0), "1000");
  EXPECT_EQ(vr(1), "1200");
  EXPECT_EQ(vr(8), "7");
  EXPECT_TRUE(entered("AAL AAA"));

  openPage("EDL EDA");
  core::gTaxForms().Item("EDL EDA")->NotErfasst = false;
  va(5) = "x";
  kalk("ED");
  EXPECT_FALSE(entered("EDL EDA"));
}

TEST_F(GeSheets, AddressChangeAndDataSheet) {
  openPage("CAL CAA");
  va(0) = "kept";
  // Without the mark in VD 0 nothing is filled in, so the typed text stays. The address columns
  // are added only after this call.
  kalk("CA");
  EXPECT_EQ(va(0), "kept");
  const std::pair<const char*, const char*> address[] = {{"Strasse", ""}, {"Postfach", ""}, {"PLZ", "1204"},
                                                         {"Ort", "Genève"}, {"Adr1", "Lumen SA"}, {"Adr2", "c/o Lux"},
                                                         {"Adr3", ""}, {"Land", ""}, {"ZivilstandID", ""}};
  for (const auto& [column, value] : address) core::gFelder().Add(QLatin1String(column), QString::fromUtf8(value));
  vd(0) = "1";
  kalk("CA");
  EXPECT_EQ(va(0), "CHE-1");
  EXPECT_EQ(va(2), "Lumen SA");
  EXPECT_EQ(va(3), "c/o Lux");
  EXPECT_EQ(va(1), "");

  openPage("BCL BCA");
  core::gProjekt().Kapital = true;
  core::valueArrays(true).VR(1, 6) = "-500";
  core::valueArrays(true).VR(1, 11) = "1200";
  core::valueArrays(true).VN(2, 38) = "10.5";
  core::valueArrays(true).VN(2, 39) = "0.5";
  kalk("BC");
  // A negative figure is shown as "0", both here and in the hand-over case below.
  EXPECT_EQ(vr(0), "0");
  EXPECT_EQ(vr(1), "1200");
  // Each half is rounded up first: 11 + 1 = 12, while the plain sum would be 11.
  EXPECT_EQ(vr(5), "12");
  EXPECT_EQ(vr(10), "0");

  core::gProjekt().Kapital = false;
  QStringList items;
  for (int n = 1; n <= 20; ++n) items << QString::number(n * 10);
  items[2] = "-3";
  // With `Kapital` off the figures come from this record and not from the arrays.
  core::setCachedUebergabe("VES", "B", rec(items));
  kalk("BC");
  EXPECT_EQ(vr(0), "10");
  EXPECT_EQ(vr(2), "0");
  EXPECT_EQ(vr(10), "110");
  // VR 10 takes the eleventh item, but VR 11 takes the twentieth and not the twelfth.
  EXPECT_EQ(vr(11), "200");
}

// The data sheet's place line takes the default place when it is blank and keeps a typed one.
TEST_F(GeSheets, TheDataSheetGetsTheDefaultPlace) {
  // The catalogue is a global replaced for this test alone, and `previous` is put back at the end.
  // `EXPECT` checks let the test reach that line even after a failure.
  auto previous = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  core::runState().gDefaultPlace = QStringLiteral("Carouge");
  openPage("BCL BCA");
  core::gProjekt().Kapital = true;
  kalk("BC");
  EXPECT_EQ(va(3), "Carouge");
  va(3) = "Genève";
  kalk("BC");
  EXPECT_EQ(va(3), "Genève");
  core::setFederalForms(std::move(previous));
}

}  // namespace
