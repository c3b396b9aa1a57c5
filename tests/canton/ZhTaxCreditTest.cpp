// The tax-credit forms DA-2 and DA-3 with their continuation sheets, and the reading of their
// stored lists.
#include "canton/zh/ZhScheduleLayouts.h"
#include "tests/canton/ZhTaxSheetsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton::zh::CreditForm;
using canton::zh::TaxCreditList;

// The broken bar, U+00A6, which the string literals further down write as "¦".
const QChar kSep(0xA6);

// A stored list of `rows` rows of `columns` cells, cell c of row r given by `cell`.
QString listContent(int rows, int columns, const std::function<QString(int, int)>& cell) {
  // The first field is the row count and the second an empty heading, after which the rows follow.
  // Two rows of two cells give "2¦¦a\tb¦c\td¦".
  QString content = QString::number(rows) + kSep + kSep;
  // Rows and cells count from 1, as in TaxCreditList::cell().
  for (int r = 1; r <= rows; ++r) {
    QStringList cells;
    for (int c = 1; c <= columns; ++c) cells << cell(r, c);
    content += cells.join(QLatin1Char('\t')) + kSep;
  }
  return content;
}

// A DA-2 row: its title, amounts in the three summed cells 7, 8 and 10 (8 a half that rounds
// up), and a place kind in cell 11.
QString da2Cell(int row, int c) {
  // Cell 7 holds the row number, so a total reveals which rows went into it: 34 to 40 give 259,
  // and one row more or less would show.
  switch (c) {
    case 1: return QStringLiteral("Titel %1").arg(row);
    case 7: return QString::number(row);
    case 8: return QStringLiteral("0.5");
    case 10: return QStringLiteral("10");
    case 11: return QStringLiteral("Kt./Gmd");
    default: return QStringLiteral("c%1").arg(c);
  }
}

// A DA-3 row: its title and its summed cells 3, 4 and 6.
QString da3Cell(int row, int c) {
  // The same pattern in a narrower row: cell 3 holds the row number, cell 4 the half and cell 6
  // the 10, so both forms expect equal totals for equal rows.
  switch (c) {
    case 1: return QStringLiteral("Ertrag %1").arg(row);
    case 3: return QString::number(row);
    case 4: return QStringLiteral("0.5");
    case 6: return QStringLiteral("10");
    default: return QStringLiteral("d%1").arg(c);
  }
}

// The 11 cells of a row have to agree with the column count in the layout of the DA-2 list. With
// another count the cells would slip into neighbouring columns and rows.
TaxCreditList da2List(int rows) {
  return TaxCreditList::read(canton::zh::zhScheduleLayout(canton::zh::kDa2ListKey), listContent(rows, 11, da2Cell));
}
TaxCreditList da3List(int rows) {
  return TaxCreditList::read(canton::zh::zhScheduleLayout(canton::zh::kDa3ListKey), listContent(rows, 7, da3Cell));
}

TEST(ZhTaxCreditList, TheContentIsReadFieldByField) {
  // The layout's second field is the column count, here 2. The content's first field gives 3 rows,
  // and "head" is passed over. The cells a to e then fill the rows in pairs, which leaves row 3
  // with e and an empty cell; the blanks around a are dropped.
  const QString layout = QStringLiteral("25¦2¦¦");
  const TaxCreditList list = TaxCreditList::read(layout, QStringLiteral("3¦head¦ a \tb¦c¦d\te¦"));
  EXPECT_EQ(list.rows(), 3);
  // A tab and "¦" both end a cell, so a row may run on over the content's lines.
  const QStringList cells = {list.cell(1, 1), list.cell(1, 2), list.cell(2, 1), list.cell(2, 2), list.cell(3, 1), list.cell(3, 2)};
  EXPECT_EQ(cells, (QStringList{"a", "b", "c", "d", "e", ""}));
  // Positions outside the list, such as row 4 of 3, column 3 of 2 or row 0, give an empty text, so
  // callers may ask beyond the end.
  EXPECT_EQ(list.cell(4, 1), "");
  EXPECT_EQ(list.cell(1, 3), "");
  EXPECT_EQ(list.cell(0, 1), "");
}

TEST(ZhTaxCreditList, ABadCountReadsAsNoRows) {
  // A count has to be a whole number that is neither negative nor too large: "2.5", "-1" and
  // "40000" give no rows, while "1e3" reads as 1000 and " 2 " as 2. A column count of 0 or one
  // that is no number gives no rows either. A count without any cells behind it still stands.
  const struct {
    const char* layout;
    const char* content;
    int rows;
  } cases[] = {
      {"25¦2¦¦", "abc¦¦x\ty¦", 0},   {"25¦2¦¦", "-1¦¦x\ty¦", 0},     {"25¦2¦¦", "2.5¦¦x\ty¦", 0},
      {"25¦2¦¦", "40000¦¦x\ty¦", 0}, {"25¦2¦¦", "", 0},              {"25¦2¦¦", "1e3¦¦x¦", 1000},
      {"25¦0¦¦", "1¦¦x\ty¦", 0},     {"25¦zwei¦¦", "1¦¦x\ty¦", 0},   {"", "1¦¦x\ty¦", 0},
      {"25¦2¦¦", " 2 ¦¦x\ty¦", 2},   {"25¦2¦¦", "2", 2},             {"25¦2¦¦", "2¦", 2},
      {"25¦2¦¦", "+10D1030¦¦x¦", 0},
  };
  for (const auto& c : cases) {
    const TaxCreditList list = TaxCreditList::read(QString::fromUtf8(c.layout), QString::fromUtf8(c.content));
    EXPECT_EQ(list.rows(), c.rows) << c.layout << " " << c.content;
    // The contents hold two cells at most, so the fourth one is empty even where the count
    // promises 2 or 1000 rows.
    EXPECT_EQ(list.cell(2, 2), "") << c.content;
  }
}

class ZhTaxCredit : public ZhTaxSheetsFixture {
 protected:
  void SetUp() override {
    ZhTaxSheetsFixture::SetUp();
    // The AHVNrSt of dots only is expected to leave AVA000 empty, while NeueAHVNrST fills AVA029.
    // Bank and Filiale appear joined on the DA-2; the DA-3 shows the bank alone.
    master.insert({{"PostkontoNr", "80-1234-5"},
                   {"BankKontoNr", "12.345.678"},
                   {"Bank", "Zürcher Bank"},
                   {"Filiale", "Oerlikon"},
                   {"ClearNr", "700"},
                   {"KontoInhaber", "Glattwerk Präzision AG"},
                   {"IBANNr", "CH93 0076 2011 6238 5295 7"},
                   {"AHVNrSt", "..."},
                   {"NeueAHVNrST", "756.1234.5678.97"},
                   {"VornameSt", "Anna"},
                   {"NameEG", "Muster"},
                   {"VornameEG", "Beat"}});
  }
};

TEST_F(ZhTaxCredit, DA2HeaderRowsAndTotals) {
  open("DA2", "D2");
  linkAll();
  set({{"BVA002", "1.3"}, {"BVA003", "31.12"}, {"BVA008", "kein Datum"}, {"BVA005", "Kt./Gmd"}, {"BVA011", "Kt./Gde."},
       {"BVA017", "Kt./Gmd "}, {"BVN002", "100.5"}, {"BVN007", "200"}, {"BVN117", "1"}, {"BVN003", "10"},
       {"BVN004", "4"}, {"BVN170", "1000"}, {"BVN171", "100"}, {"BVN172", "10"}, {"BVN173", "5"}, {"AVA013", "Bern"}});
  // The empty list leaves only the typed rows to be summed: 100.5, 200, 1, 1000 and 5 make 1306.5,
  // rounded up to 1307.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa2(s, TaxCreditList()); });
  // "Bern" was typed and stays, while the empty AVA012 is filled from the return. A date is
  // completed to two digits each, and text that is no date is left alone. "Kt./Gmd" is replaced
  // only on an exact match, so the value with a trailing blank survives. Page C repeats the rows
  // of page B after these changes.
  expect({{"AVA028", "Glattbrugg"}, {"AVA012", "Glattbrugg"}, {"AVA013", "Bern"}, {"AVA000", "CH-020.3.045.678-9"},
          {"AVA001", "Opfikon"}, {"AVA002", "Glattwerk Präzision AG"}, {"AVA004", "8152"}, {"AVA006", "Treuhand Limmat AG"},
          {"AVA007", "Urs"}, {"AVA010", "8001 Zürich"}, {"AVA017", "Zürcher Bank Oerlikon"}, {"AVA019", "Glattwerk Präzision AG"},
          {"BVA002", "01.03"}, {"BVA003", "31.12"}, {"BVA008", "kein Datum"}, {"BVA005", "Kt./Gde."},
          {"BVA011", "Kt./Gde."}, {"BVA017", "Kt./Gmd "}, {"BVA208", "4200-01"}, {"BVA231", "4200-24"},
          {"BVA232", "4210-01"}, {"BVA255", "4210-24"}, {"BVN174", "4222"}, {"BVN177", "4224"},
          {"BVR000", "1307"}, {"BVR001", "110"}, {"BVR002", "14"}, {"CVN002", "100.5"}, {"CVA005", "Kt./Gde."},
          {"CVR000", "1307"}, {"CVN173", "5"}});
}

TEST_F(ZhTaxCredit, DA2PlacesRows25To33AndSumsTheRest) {
  open("DA2", "D2");
  linkAll();
  set({{"BVA144", "old"}, {"BVN169", "1"}, {"CVA203", "old"}, {"CVN170", "9"}, {"CVA204", "Unterschrift"}});
  // A list of exactly 24 rows has nothing for row 25 onwards, so the old entries must be emptied,
  // the totals included.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa2(s, da2List(24)); });
  expect({{"BVA144", ""}, {"BVN169", ""}, {"CVA203", ""}, {"CVN170", ""}, {"CVN171", ""}, {"CVN172", ""},
          {"DVA000", "Unterschrift"}});

  // Each row takes six texts and five numbers. Row 33 is the ninth, so its title is at 144 + 8 × 6
  // = BVA192 and its first amount at 122 + 8 × 5 = CVN162. BVA198 and CVN167, where a tenth row
  // would begin, stay empty. The halves are rounded one by one: seven of them give 7, while their
  // plain sum of 3.5 would give 4.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa2(s, da2List(40)); });
  // Row 25 is list row 24, row 33 list row 32; cells 6 to 11 go to page C.
  expect({{"BVA144", "Titel 25"}, {"BVN120", "c2"}, {"BVN121", "c3"}, {"BVA145", "c4"}, {"BVA146", "c5"},
          {"CVA147", "c6"}, {"CVN122", "25"}, {"CVN123", "0.5"}, {"CVA148", "c9"}, {"CVN124", "10"},
          {"CVA149", "Kt./Gmd"}, {"BVA192", "Titel 33"}, {"CVN162", "33"}, {"BVA198", ""}, {"CVN167", ""},
          // Rows 34 to 40: 34 + … + 40, seven halves rounded up, seven times 10.
          {"CVN170", "259"}, {"CVN171", "7"}, {"CVN172", "70"}});
}

TEST_F(ZhTaxCredit, DA3HeaderNamesRatesAndTotals) {
  open("D3A", "D3");
  linkAll();
  set({{"BVA002", "3.5"}, {"BVN001", "1000"}, {"BVN002", "7"}, {"BVA006", "1/4"}, {"BVN004", "1000"},
       {"BVN005", "250"}, {"BVA010", ""}, {"BVN007", "400"}, {"BVN008", "33"}, {"BVA003", "Kt./Gmd"},
       {"BVN000", "0.4"}, {"BVN003", "0.4"}, {"BVN072", "0.5"}, {"BVN075", "0.5"}, {"AVA007", "Uster"}});
  // The rate 3.5 on 1000 replaces the typed 7 by 35, while the row without a rate keeps its 33.
  // The credits then add up to 35 + 250 + 33 = 318.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa3(s, TaxCreditList()); });
  // BVR000 is 3 because rounding happens in steps: 0.4 and 0.4 give 1, and each of the halves in
  // BVN072 and BVN075 adds 1. Rounding the plain sum of 1.8 once would give 2.
  expect({{"AVA006", "Opfikon"}, {"AVA007", "Uster"}, {"AVA027", "Glattbrugg"}, {"AVA028", "30.06.2015"},
          {"AVA000", ""}, {"AVA029", "756.1234.5678.97"}, {"AVA002", "Glattwerk Präzision AG"}, {"AVA030", "Anna"},
          {"AVA013", "CH93 0076 2011 6238 5295 7"}, {"AVA016", "Zürcher Bank"}, {"AVA011", "8001 Zürich"},
          {"BVN002", "35"}, {"BVN005", "250"}, {"BVN008", "33"}, {"BVA003", "Kt./Gde."}, {"BVA100", "4300-01"},
          {"BVA147", "4306-24"}, {"BVR000", "3"}, {"BVR001", "2400"}, {"BVR002", "318"}, {"BVN078", "4322"},
          {"BVN081", "4324"}, {"CVA029", "3.5"}, {"CVA030", "Kt./Gde."}, {"CVN001", "1000"}, {"CVR001", "2400"}});

  // Without the question the typed credits stay.
  set({{"BVD001", "0"}, {"BVN002", "8"}});
  // The rate of 3.5 is still in BVA002, but with BVD001 at 0 it is not applied, so the 8 is not
  // turned into 35.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa3(s, TaxCreditList()); });
  expect({{"BVN002", "8"}});
}

TEST_F(ZhTaxCredit, DA3NamesAMarriedCouple) {
  open("D3A", "D3");
  married = true;
  // A number with digits goes into AVA000, unlike the dots of the set-up, which leave it empty.
  master["AHVNrSt"] = "123.45.678.901";
  // If both have the same name, it is written once and the first names are joined by "und". If the
  // names differ, both are written with " / ", and so are the first names, in the same order.
  const struct {
    const char* spouse;
    const char* name;
    const char* firstNames;
  } cases[] = {{"Glattwerk Präzision AG", "Glattwerk Präzision AG", "Anna und Beat"},
               {"Muster", "Glattwerk Präzision AG / Muster", "Anna / Beat"}};
  for (const auto& c : cases) {
    master["NameEG"] = c.spouse;
    run([](canton::Sheet& s) { canton::zh::taxCreditDa3(s, TaxCreditList()); });
    expect({{"AVA002", c.name}, {"AVA030", c.firstNames}, {"AVA000", "123.45.678.901"}}, c.spouse);
  }
}

TEST_F(ZhTaxCredit, DA3PlacesRows25To33AndSumsTheRest) {
  open("D3A", "D3");
  // A row takes two texts on page B and three numbers on page C, so row 33 begins at BVA164 and
  // CVN096. Its numbers end at CVN098, and the totals of rows 34 to 40 follow directly.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa3(s, da3List(40)); });
  expect({{"BVA148", "Ertrag 25"}, {"BVA149", "d2"}, {"CVN072", "25"}, {"CVN073", "0.5"}, {"CVA077", "d5"},
          {"CVN074", "10"}, {"CVA078", "d7"}, {"BVA164", "Ertrag 33"}, {"CVN096", "33"}, {"CVN099", "259"},
          {"CVN100", "7"}, {"CVN101", "70"}});
  // The shorter list comes second on purpose of order: the fields filled from 40 rows must be
  // emptied again, totals as well.
  run([](canton::Sheet& s) { canton::zh::taxCreditDa3(s, da3List(20)); });
  expect({{"BVA148", ""}, {"CVN072", ""}, {"CVN099", ""}});
}

// Where a continuation sheet's rows and carry-over line lie.
struct SheetCase {
  // Appears in the failure messages only. Names of test instances may hold just letters, digits
  // and underscores, so the instances are named by their index instead.
  const char* name;
  CreditForm form;
  // Rows of the whole list, including the 24 that have their place on the main form.
  int rows;
  // Counts from 1; the first continuation sheet begins with row 25.
  int sheet;
  int firstRow;  // the row at position 0, 0 for none
  int lastPosition;  // of a row, -1 for none
  int totalPosition;  // -1 for none
  // In the order of the three summed cells. Read only if totalPosition is not -1, so the other
  // cases may leave the pointers null with {}.
  const char* totals[3];
};

class ZhContinuationSheet : public ZhTaxCredit, public testing::WithParamInterface<SheetCase> {};

TEST_P(ZhContinuationSheet, RowsFromThe25thAndTheCarryOverLine) {
  const SheetCase& c = GetParam();
  const bool da2 = c.form == CreditForm::Da2;
  open(da2 ? "DAA" : "DXA", da2 ? "DA" : "DX");
  // Texts per row. On the DA-2 the blocks join up: 26 rows of 6 texts end before 156, 26 labels
  // before 182 and 26 more before 208. On the DA-3 the 25 rows take 100 texts, and the labels
  // begin only at 104.
  const int texts = da2 ? 6 : 4;
  const int numbers = da2 ? 5 : 3;
  const int positions = da2 ? 26 : 25;
  const int firstLabel = da2 ? 156 : 104;
  const int secondLabel = da2 ? 182 : 130;
  // Offset of the first summed number within a row. A DA-2 row has two other numbers, cells 2 and
  // 3, before it; a DA-3 row begins with it.
  const int summed = da2 ? 2 : 0;
  // Both fields are filled up to the end of the larger DA-2 sheet, so that a position the
  // calculation forgets to empty shows up as "old" or "9".
  for (int i = 0; i <= 207; ++i) sheet.VA(canton::kA, i) = QStringLiteral("old");
  for (int i = 0; i <= 129; ++i) sheet.VN(canton::kA, i) = QStringLiteral("9");
  sheet.VD(canton::kA, 0) = QStringLiteral("1");
  const TaxCreditList list = da2 ? da2List(c.rows) : da3List(c.rows);
  run([&](canton::Sheet& s) { canton::zh::continuationSheet(s, c.form, list, c.sheet); });

  for (int p = 0; p < positions; ++p) {
    const QString where = QStringLiteral("%1 position %2").arg(QLatin1String(c.name)).arg(p);
    const QString& title = sheet.VA(canton::kA, texts * p);
    const QString& label = sheet.VA(canton::kA, firstLabel + p);
    const QString& second = sheet.VA(canton::kA, secondLabel + p);
    // A lastPosition of -1 is below every position, so sheets without rows go on to the other two
    // branches.
    if (p <= c.lastPosition) {
      const int row = c.firstRow + p;
      // At least two digits, filled with zeros; row 103 keeps its three.
      const QString number = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
      EXPECT_EQ(title, (da2 ? QStringLiteral("Titel %1") : QStringLiteral("Ertrag %1")).arg(row)) << where.toStdString();
      EXPECT_EQ(label, (da2 ? QStringLiteral("4200-") : QStringLiteral("4300-")) + number) << where.toStdString();
      EXPECT_EQ(second, (da2 ? QStringLiteral("4210-") : QStringLiteral("4306-")) + number) << where.toStdString();
      EXPECT_EQ(sheet.VN(canton::kA, numbers * p + summed), QString::number(row)) << where.toStdString();
    } else if (p == c.totalPosition) {
      // The DA-2 line carries two different numbers in its label columns, the DA-3 line the same
      // one twice.
      EXPECT_EQ(label, da2 ? "4220" : "4322") << where.toStdString();
      EXPECT_EQ(second, da2 ? "4222" : "4322") << where.toStdString();
      EXPECT_EQ(sheet.VA(canton::kA, texts * p + 1), da2 ? "Übertrag in Formular DA-2" : "Übertrag in Formular DA-3")
          << where.toStdString();
      EXPECT_EQ(title, "") << where.toStdString();
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheet.VN(canton::kA, numbers * p + summed + i), QString::fromUtf8(c.totals[i])) << where.toStdString();
    } else {
      // The joined text is empty only if all four fields are, so one comparison covers them.
      EXPECT_EQ(title + label + second + sheet.VA(canton::kA, texts * p + 1), "") << where.toStdString();
      for (int i = 0; i < numbers; ++i) EXPECT_EQ(sheet.VN(canton::kA, numbers * p + i), "") << where.toStdString();
    }
  }
  EXPECT_EQ(sheet.VD(canton::kA, 0), "1") << "hidden values stay";
}

// Sheet n begins with row 25 + (n - 1) × 26 on the DA-2 and × 25 on the DA-3: sheet 4 with 103,
// the DA-3's sheet 2 with 50. The carry-over line follows the last row and sums from row 25 over
// all sheets; for 120 rows these are 96 rows, 25 + … + 120 = 6960. A list of exactly 24 rows still
// gets the line, with empty totals, one of 10 does not.
INSTANTIATE_TEST_SUITE_P(
    Lists, ZhContinuationSheet,
    testing::Values(
        // Rows 25 to 50 fill the first DA-2 sheet: its carry-over line is on the next.
        SheetCase{"DA-2 of 50, sheet 1", CreditForm::Da2, 50, 1, 25, 25, -1, {}},
        SheetCase{"DA-2 of 50, sheet 2", CreditForm::Da2, 50, 2, 0, -1, 0, {"975", "26", "260"}},
        SheetCase{"DA-2 of 30, sheet 1", CreditForm::Da2, 30, 1, 25, 5, 6, {"165", "6", "60"}},
        SheetCase{"DA-2 of 24, sheet 1", CreditForm::Da2, 24, 1, 0, -1, 0, {"", "", ""}},
        SheetCase{"DA-2 of 10, sheet 1", CreditForm::Da2, 10, 1, 0, -1, -1, {}},
        SheetCase{"DA-2 of 30, sheet 2", CreditForm::Da2, 30, 2, 0, -1, -1, {}},
        // Sheet 4 begins with row 103; the row numbers have three digits.
        SheetCase{"DA-2 of 120, sheet 4", CreditForm::Da2, 120, 4, 103, 17, 18, {"6960", "96", "960"}},
        SheetCase{"DA-3 of 30, sheet 1", CreditForm::Da3, 30, 1, 25, 5, 6, {"165", "6", "60"}},
        SheetCase{"DA-3 of 49, sheet 1", CreditForm::Da3, 49, 1, 25, 24, -1, {}},
        SheetCase{"DA-3 of 60, sheet 2", CreditForm::Da3, 60, 2, 50, 10, 11, {"1530", "36", "360"}}),
    [](const testing::TestParamInfo<SheetCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
