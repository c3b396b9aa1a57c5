/*
 * Defines small schedules through ContentFixture and checks what the sheet, sum and transfer
 * functions make of their lines. The first group decides which sheets print and which schedules
 * are listed as too long for their form table. The second adds up columns, counts days and reads
 * the status of assistant steps, then runs one transfer that also saves the form. The layout
 * string, the stored lines, the canton and the run settings together decide the results, so the
 * tests set these before they call.
 */
#include "schedules/ScheduleSheets.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleSums.h"
#include "schedules/ScheduleTransfer.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/schedules/ContentFixture.h"
#include "tests/schedules/TableLayouts.h"

namespace schedules_testing {
namespace {

using schedules::Aufstellung;
using schedules::PrintDialog;

class Sheets : public ContentFixture {};

TEST_F(Sheets, TheCantonAndThePrintSettingDecideWhichSheetsAreWanted) {
  struct Case {
    const char* kanton;
    int druckKV;
    const char* key;
    PrintDialog dialog;
    bool wanted;
  };
  // The same key can change sides with the canton, the dialog or DruckKV. In GE with DruckaufForm,
  // DruckKV 0 wants WHVWHBVD282 and refuses WH0WHBVD282, and -1 turns both answers round.
  const Case cases[] = {
      {"GE", 0, "WHVWHBVD282", PrintDialog::DruckaufForm, true},   {"GE", 0, "WH0WHBVD282", PrintDialog::DruckaufForm, false},
      {"GE", -1, "WHVWHBVD282", PrintDialog::DruckaufForm, false}, {"GE", -1, "WH0WHBVD282", PrintDialog::DruckaufForm, true},
      {"GE", 0, "HC0HCAVN142", PrintDialog::DruckaufForm, false},  {"GE", 0, "TRLTRAVX000", PrintDialog::DruckMitForm, true},
      {"ZH", 0, "D3AD3BVN072", PrintDialog::DruckaufForm, true},   {"ZH", 0, "D3AD3BVN072", PrintDialog::DruckMitForm, false},
      {"ZH", 0, "D1AD1BVN152", PrintDialog::DruckMitForm, false},  {"ZH", 0, "D1AD1BVN152", PrintDialog::DruckAufFormEPSON, true},
      {"ZG", 0, "WHVWHBVN198", PrintDialog::DruckMitForm, true},   {"ZG", 0, "WHVWHBVN198", PrintDialog::DruckaufForm, false},
      {"FL", 0, "WHVWHBVN072", PrintDialog::DruckMitForm, true},   {"FL", -1, "anything", PrintDialog::DruckaufForm, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + " " + c.key);
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    core::gProjekt().DruckKV = static_cast<std::int16_t>(c.druckKV);
    EXPECT_EQ(schedules::ScheduleSheetWanted(QLatin1String(c.key), c.dialog), c.wanted);
  }
}

// The first number of the layout is the count of form rows. Four lines in "4¦10¦¦" fit and are
// left out, while five overflow and are listed.
TEST_F(Sheets, OnlySchedulesThatOverflowTheirTableAreListed) {
  auto lines = [](int n) { return content(QStringList(n, QStringLiteral("x"))); };
  Aufstellung& four = define(QStringLiteral("TRLTRAVX000"), QStringLiteral("4¦10¦¦"));
  four.Inhalt = lines(4);
  Aufstellung& five = define(QStringLiteral("TRLTRAVX001"), QStringLiteral("4¦10¦¦"));
  five.Inhalt = lines(5);
  five.Titel = QStringLiteral("Charges");
  five.Zustand = QStringLiteral("E 01.02.2015");
  // The third item of the type, 1, keeps the last form row back. With 5 rows only 4 take lines, so
  // 5 lines already count as an overflow.
  Aufstellung& flagged = define(QStringLiteral("WJVWJAVN065"), QStringLiteral("5¦28¦¦"), {}, {}, QStringLiteral("W¦¦1¦"));
  flagged.Inhalt = lines(5);
  flagged.Zustand = QStringLiteral("G02.02.2015");
  Aufstellung& estate = define(QStringLiteral("H01HHAVX000"), QStringLiteral("5¦12¦¦"), {}, {}, QStringLiteral("L¦"));
  estate.Inhalt = lines(9);
  estate.Zustand = QStringLiteral("E 01.02.2015");
  // Three lines overflow its single row, but it has no Zustand and so gives no row in the list.
  Aufstellung& unstamped = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("1¦3¦¦"));
  unstamped.Inhalt = lines(3);

  schedules::ScheduleStateRows rows;
  schedules::ListOverflowSchedules(rows, PrintDialog::DruckaufForm);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].key, five.key);
  EXPECT_EQ(rows[0].title, QStringLiteral("Charges"));
  // The first letter of Zustand selects the text, E for "Erfasst" and G for "Gedruckt". The date
  // is the rest without a leading blank, so "E 01.02.2015" and "G02.02.2015" both yield a plain
  // date.
  EXPECT_EQ(rows[0].stateText, core::GetSprachText(QStringLiteral("Erfasst")));
  EXPECT_EQ(rows[0].date, QStringLiteral("01.02.2015"));
  EXPECT_EQ(rows[1].stateText, core::GetSprachText(QStringLiteral("Gedruckt")));
  EXPECT_EQ(rows[1].date, QStringLiteral("02.02.2015"));
  EXPECT_EQ(rows[2].key, estate.key);  // the real-estate schedule is listed in GE only

  core::gProjekt().setKanton(QStringLiteral("FL"));
  // Emptied so that the 2 expected below counts the FL run alone: the estate schedule drops out
  // there and the other two stay.
  rows.clear();
  schedules::ListOverflowSchedules(rows, PrintDialog::DruckaufForm);
  EXPECT_EQ(rows.size(), 2u);
}

// Under the key STB the text "xyz" is accepted as a date and shown as "Erfasst". The same text
// under a schedule key adds no row, and neither does an empty state under STB, so one row remains
// from three calls.
TEST_F(Sheets, TheTaxComputationRowTakesAnyStateAsItsDate) {
  schedules::ScheduleStateRows rows;
  schedules::AddScheduleStateRow(QStringLiteral("xyz"), QStringLiteral("Calcul"), QStringLiteral("STB"), rows);
  schedules::AddScheduleStateRow(QStringLiteral("xyz"), QStringLiteral("Other"), QStringLiteral("TRLTRAVX000"), rows);
  schedules::AddScheduleStateRow(QString(), QStringLiteral("Calcul"), QStringLiteral("STB"), rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].stateText, core::GetSprachText(QStringLiteral("Erfasst")));
  EXPECT_EQ(rows[0].date, QStringLiteral("xyz"));
}

class Sums : public ContentFixture {};

TEST_F(Sums, ColumnTotalsCountTheMatchingLines) {
  Aufstellung& a = define(QStringLiteral("TRLTRAVX000"), QStringLiteral("4¦3¦2¦"));
  // The lines cover the awkward cells: " A " has blanks and a capital and still matches "a", "abc"
  // counts as 0, and "5x" counts as its leading 5.
  store(a.key, content({QStringLiteral("a\t10.5\tx"), QStringLiteral(" A \t20\t"), QStringLiteral("b\t30\tü"),
                        QStringLiteral("a\tabc\tü"), QStringLiteral("a\t5x\tü")}));
  schedules::ColumnSum sum;
  sum.matchValue = QStringLiteral("a");
  sum.matchColumn = 1;
  sum.sumColumn = 2;
  sum.reload = true;
  EXPECT_EQ(schedules::SumScheduleColumn(a.key, sum), QStringLiteral("36"));  // 10.5 + 20 + 0 + 5, rounded
  sum.raw = true;
  EXPECT_EQ(schedules::SumScheduleColumn(a.key, sum), QStringLiteral("35.5"));
  sum.all = true;
  sum.fromReserved = 1;  // from line R - 2 + 1 = 3
  EXPECT_EQ(schedules::SumScheduleColumn(a.key, sum), QStringLiteral("35"));
  sum.fromReserved = 0;
  // The exclusion ignores case: "X" drops the first line, whose third cell is "x", which leaves 20
  // + 30 + 0 + 5 = 55.
  sum.exclusionText = QStringLiteral("X");
  sum.exclusionColumn = 3;
  EXPECT_EQ(schedules::SumScheduleColumn(a.key, sum), QStringLiteral("55"));
  EXPECT_EQ(schedules::SumScheduleColumnMarked(a.key, 3, 1, 2, QStringLiteral("¦A¦")), QStringLiteral("55"));
  // 30.5 is 10.5 + 20. The line named b drops out, and so do the last two lines, whose third cell
  // holds "ü".
  EXPECT_EQ(schedules::SumScheduleColumnExcept(a.key, QStringLiteral("b"), 1, 3, 2, 0, false, true), QStringLiteral("30.5"));
  // When no line matches, the result is an empty string and not "0".
  sum.matchValue = QStringLiteral("none");
  sum.all = false;
  EXPECT_EQ(schedules::SumScheduleColumn(a.key, sum), QString());
}

TEST_F(Sums, OverlappingPeriodsCountOnce) {
  core::runState().gTageBasis = 360;
  Aufstellung& a = define(QStringLiteral("TRLTRAVX000"), QStringLiteral("4¦3¦¦"));
  a.Inhalt = content({QStringLiteral("x\t01.03.2014\t30.06.2014"), QStringLiteral("y\t01.05.2014\t31.08.2014")});
  // On a 360-day year each period has 120 days. They share May and June, 60 days, so the count is
  // 120 + 120 - 60 = 180.
  EXPECT_EQ(schedules::CountScheduleDays(a.key, 2, 3, false, -1), 180);
  a.Inhalt = content({QStringLiteral("x\t01.03.2014\t30.06.2014"), QStringLiteral("y\t01.09.2014\t30.09.2014")});
  // Periods that do not touch are added without the gap between them: 120 + 30 = 150.
  EXPECT_EQ(schedules::CountScheduleDays(a.key, 2, 3, false, -1), 150);
  EXPECT_EQ(schedules::CountScheduleDays(a.key, 1, 2, false, 3), 360);  // no line has its condition set
  // A schedule without lines counts as the full year of gTageBasis.
  a.Inhalt = QStringLiteral("0¦¦");
  EXPECT_EQ(schedules::CountScheduleDays(a.key, 2, 3, false, -1), 360);
}

TEST_F(Sums, StepStatusFollowsItsKind) {
  Aufstellung& a = define(QStringLiteral("TRLTRAVX000"), QStringLiteral("4¦3¦¦"));
  store(a.key, content({QStringLiteral("x")}), false, kReturn, QStringLiteral("0"));
  // The stored row says "0" while the field in memory is emptied, so the "A|" step below must not
  // depend on a filled Status.
  a.Status.clear();
  core::Assistenten steps;
  core::Assistent& own = steps.Add(QStringLiteral("S1"), {}, {}, {}, {}, {});
  own.Status = QStringLiteral("1");
  EXPECT_EQ(schedules::AssistantStepStatus(own), QStringLiteral("1"));
  EXPECT_EQ(schedules::AssistantStepStatus(steps.Add(QStringLiteral("A|TRLTRAVX000"), {}, {}, {}, {}, {})), QStringLiteral("0"));
  Aufstellung& figure = state().gZifferDefs.Add(QStringLiteral("TRLTRAVX900"));
  // The figure names a schedule (A) and an input (E). The schedule's "0" outweighs the input's
  // "-1"; once both are "-1", the step is "-1" as well.
  figure.Data = QStringLiteral("2¦¦A¦TRLTRAVX000¦E¦TRLTRAVX901¦");
  Aufstellung& input = state().gEingabeDefs.Add(QStringLiteral("TRLTRAVX901"));
  input.Status = QStringLiteral("-1");
  EXPECT_EQ(schedules::AssistantStepStatus(steps.Add(QStringLiteral("Z|TRLTRAVX900"), {}, {}, {}, {}, {})), QStringLiteral("0"));
  a.Status = QStringLiteral("-1");
  EXPECT_EQ(schedules::AssistantStepStatus(*steps.Item(QStringLiteral("Z|TRLTRAVX900"))), QStringLiteral("-1"));
  EXPECT_EQ(schedules::AssistantStepStatus(steps.Add(QStringLiteral("Q"), {}, {}, {}, {}, {})), QStringLiteral("-1"));
}

TEST_F(Sums, TransferAndSaveMovesTheScheduleIntoTheFormAndSavesTheTarget) {
  Aufstellung& a = define(QStringLiteral("TRLTRAVX000"), trlData(), kTrlKalk, kTrlMaxLength);
  store(a.key, content({QStringLiteral("Ventes\t1000")}));
  schedules::LoadScheduleContent(a);
  core::TaxForm& page = *core::gTaxForms().Item(QStringLiteral("TRL TRA"));
  schedules::TransferScheduleAndSave(page, page, a.key);
  EXPECT_EQ(core::VA()(0, 2), QStringLiteral("Ventes"));
  // The order matters here: the page is read first and then calculated.
  EXPECT_EQ(recorder->calls.filter(QStringLiteral("Kanton")).join(QStringLiteral(", ")).toStdString(),
            "KantonLesen TRL TR ABC-, KantonKalk TR");
  EXPECT_GT(count(QStringLiteral("FORMULARE")), 0);
}

}  // namespace
}  // namespace schedules_testing
