// The previous-year takeover of the main return of the builds that share its layout, through
// the carry-over window's real services: last year's pages carry their texts and move the loss
// table on by a year, last year's results opening the newest year; equal results leave that
// year linked; a main return that fails to store is reported and the next row still carried;
// and the groups the build does not carry itself go to the shared carry-over, the date stamped
// only on success. One row of pages and fields per build.
#include "tests/canton/RowBuild.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "platform/Clock.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace canton_testing::page_rows;

// Last year's page of a group, or this year's as carried: its filled values ("A012=text").
struct Page {
  const char* group;
  int page;
  QStringList values;
};

// The loss table of page D: `years` rows of the canton column from N000 (-1000, -2000, ...),
// those of the federal column from `federal` (-100, -200, ...), the states of the canton rows
// alternating 0 and 1.
QStringList lossTable(int years, int federal) {
  QStringList values;
  for (int k = 0; k < years; ++k) {
    values << QStringLiteral("N%1=%2").arg(k, 3, 10, QLatin1Char('0')).arg(-1000 * (k + 1))
           << QStringLiteral("N%1=%2").arg(k + federal, 3, 10, QLatin1Char('0')).arg(-100 * (k + 1))
           << QStringLiteral("D%1=%2").arg(k, 3, 10, QLatin1Char('0')).arg(k % 2);
  }
  return values;
}

struct TakeoverRow {
  const char* kanton;
  // The takeover writes its date into the new return's database; false: the window alone does.
  bool stamped = true;
  int maxBeiblatt = 0;  // the continuation sheets of the participations, as the start-up sets them; 0: left alone
  std::vector<Page> old;      // last year's main return
  std::vector<Page> carried;  // this year's main return
  // Last year's results on page B (canton, federal column) and the newest year of page D they open.
  const char* cantonResult;
  const char* federalResult;
  const char* newestCanton;
  const char* newestFederal;
};

const TakeoverRow kRows[] = {
    {.kanton = "AI",
     .old = {{"GHS", 0, {"A000=A0", "A006=A6", "A007=A7", "A033=A33", "A034=A34", "A035=A35", "A042=A42", "A043=A43", "N000=dropped"}},
             {"GHS", 2, {"A000=C0", "A003=C3", "A004=C4", "A012=C12", "A013=C13", "N011=dropped"}},
             {"GHS", 1, {"A009=B9", "A010=dropped", "N000=dropped", "R004=52000", "R005=50000"}},
             {"GHS", 3,
              lossTable(8, 9) + QStringList{"N008=dropped", "N017=dropped", "D007=0", "A019=D19", "A022=Appenzell, 20.04.2014",
                                            "A023=Appenzell"}}},
     // Neither the address block of page A nor the place-and-date lines are carried.
     .carried = {{"GHS", 0, {"A007=A7", "A033=A33", "A035=A35", "A042=A42"}},
                 {"GHS", 1, {"A009=B9"}},
                 {"GHS", 2, {"A000=C0", "A012=C12"}},
                 {"GHS", 3, {"A019=D19", "A023=Appenzell", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000",
                             "N005=-7000", "N006=52000", "N009=-200", "N010=-300", "N011=-400", "N012=-500", "N013=-600",
                             "N014=-700", "N015=50000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"}}},
     .cantonResult = "R004",
     .federalResult = "R005",
     .newestCanton = "N006",
     .newestFederal = "N015"},
    {.kanton = "AR",
     .old = {{"GHS", 0, {"A006=dropped", "A007=A7", "A034=dropped", "A039=A39"}},
             {"GHS", 2, {"A002=C2", "A003=dropped", "A004=dropped", "A012=C12", "A013=dropped"}},
             {"GHS", 1, {"A009=B9", "A010=dropped", "N000=dropped", "R004=-35000", "R005=-30000"}},
             {"GHS", 3, lossTable(8, 9) + QStringList{"A022=Speicher, 22.04.2014", "A030=ü"}}},
     // Row 0 is dropped, row 7 starts empty.
     .carried = {{"GHS", 0, {"A007=A7", "A039=A39"}},
                 {"GHS", 1, {"A009=B9"}},
                 {"GHS", 2, {"A002=C2", "A012=C12"}},
                 {"GHS", 3, {"A030=ü", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000", "N005=-7000",
                             "N006=-35000", "N009=-200", "N010=-300", "N011=-400", "N012=-500", "N013=-600", "N014=-700",
                             "N015=-30000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"}}},
     .cantonResult = "R004",
     .federalResult = "R005",
     .newestCanton = "N006",
     .newestFederal = "N015"},
    {.kanton = "GL",
     .maxBeiblatt = 9,
     .old = {{"GHS", 0, {"A000=A0", "A006=A6", "A007=A7", "A033=A33", "A034=A34", "A035=A35", "A036=A36"}},
             {"GHS", 2,
              {"A000=C0", "A003=C3", "A012=C12", "A013=C13", "A004=31.12.2013", "A005=Ende Jahr", "R002=752000", "N000=dropped",
               "N011=dropped"}},
             {"GHS", 1, {"A006=B6", "A007=dropped", "N000=dropped", "R002=52000", "R009=50000"}},
             {"GHS", 3,
              lossTable(7, 8) + QStringList{"N007=dropped", "D007=0", "A019=D19", "A020=Ennenda, 20.04.2014", "A021=Ennenda"}}},
     // Neither the master data of page A nor the place-and-date lines are carried. The equity
     // statement's dates move on a year, a text that is no date is emptied; last year's closing
     // equity opens this year's.
     .carried = {{"GHS", 0, {"A007=A7", "A033=A33", "A035=A35"}},
                 {"GHS", 1, {"A006=B6"}},
                 {"GHS", 2, {"A000=C0", "A003=C3", "A004=31.12.2014", "A012=C12", "N000=752000"}},
                 {"GHS", 3, {"A019=D19", "A021=Ennenda", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000",
                             "N005=-7000", "N006=52000", "N008=-200", "N009=-300", "N010=-400", "N011=-500", "N012=-600",
                             "N013=-700", "N014=50000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"}}},
     .cantonResult = "R002",
     .federalResult = "R009",
     .newestCanton = "N006",
     .newestFederal = "N014"},
    {.kanton = "TG",
     .stamped = false,
     .maxBeiblatt = 1,
     .old = {{"GHS", 0,
              {"A004=dropped", "A005=A5", "A007=dropped", "A031=A31", "A032=Weinfelden, 24.04.2014", "A033=A33", "A046=A46",
               "A050=A50", "D000=0"}},
             {"GHS", 2,
              {"A000=C0", "A003=dropped", "A004=dropped", "A011=C11", "A012=dropped", "N060=dropped", "N068=68", "N071=71",
               "R002=dropped"}},
             {"GHS", 1, {"A000=B0", "A009=B9", "A010=dropped", "N000=dropped", "R002=70000", "R007=68000"}},
             {"GHS", 3,
              lossTable(7, 8) + QStringList{"N007=dropped", "N015=dropped", "N019=19", "N024=24", "N025=dropped", "A000=D0",
                                            "A016=Weinfelden, 24.04.2014", "A033=D33"}}},
     // Old years 1 to 6 of both rows become years 0 to 5 with the first row's states.
     .carried = {{"GHS", 0, {"A005=A5", "A031=A31", "A033=A33", "A046=A46", "A050=A50"}},
                 {"GHS", 1, {"A000=B0", "A009=B9"}},
                 {"GHS", 2, {"A000=C0", "A011=C11", "N060=68", "N063=71"}},
                 {"GHS", 3, {"A000=D0", "A033=D33", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000",
                             "N005=-7000", "N006=70000", "N008=-200", "N009=-300", "N010=-400", "N011=-500", "N012=-600",
                             "N013=-700", "N014=68000", "N019=19", "N024=24", "D000=1", "D001=0", "D002=1", "D003=0",
                             "D004=1", "D005=0", "D006=0"}}},
     .cantonResult = "R002",
     .federalResult = "R007",
     .newestCanton = "N006",
     .newestFederal = "N014"},
    {.kanton = "UR",
     .maxBeiblatt = 9,
     .old = {{"GHS", 0, {"A000=A0", "A006=A6", "A007=A7", "A033=A33", "A034=A34", "A035=A35", "A042=A42", "A043=A43", "D037=0"}},
             {"GHS", 2, {"A000=C0", "A002=C2", "A003=C3", "A004=C4", "A005=C5", "A012=C12", "A013=C13", "N011=dropped"}},
             {"GHS", 1, {"A009=B9", "N000=dropped", "R004=1000", "R005=800"}},
             {"GHS", 3,
              lossTable(7, 9) + QStringList{"A021=D21", "A022=Schächenried, 20.04.2014", "A023=Schächenried", "A024=dropped"}}},
     .carried = {{"GHS", 0, {"A007=A7", "A033=A33", "A035=A35", "A042=A42"}},
                 {"GHS", 1, {"A009=B9"}},
                 {"GHS", 2, {"A000=C0", "A002=C2", "A005=C5", "A012=C12"}},
                 {"GHS", 3, {"A021=D21", "A023=Schächenried", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000",
                             "N004=-6000", "N005=-7000", "N006=1000", "N009=-200", "N010=-300", "N011=-400", "N012=-500",
                             "N013=-600", "N014=-700", "N015=800", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0",
                             "D006=0"}}},
     .cantonResult = "R004",
     .federalResult = "R005",
     .newestCanton = "N006",
     .newestFederal = "N015"},
};

std::string rowName(const testing::TestParamInfo<TakeoverRow>& info) { return info.param.kanton; }

class MainReturnTakeover
    : public canton_testing::TakeoverFixture<canton_testing::RowBuild<TakeoverRow>, canton_testing::TakeoverReturns{56, 82, 104}> {
 protected:
  void oldPages(const std::vector<Page>& pages) {
    for (const Page& p : pages) oldValues(p.group, p.page, p.values);
  }
  // The row's main return with last year's results both `result`.
  std::vector<Page> withResults(const char* result) const {
    std::vector<Page> pages = GetParam().old;
    for (Page& p : pages) {
      if (p.page != kB) continue;
      for (QString& value : p.values)
        if (value.startsWith(QLatin1String(GetParam().cantonResult)) || value.startsWith(QLatin1String(GetParam().federalResult)))
          value = value.left(5) + QLatin1String(result);
    }
    return pages;
  }
  // The dates the takeovers stamped, as the build stamps them.
  static QStringList stamped(const QStringList& dates) { return GetParam().stamped ? dates : QStringList{}; }
  // The newest year of both columns of page D at `result`.
  static QStringList newest(const char* result) {
    return {QLatin1String(GetParam().newestCanton) + QLatin1Char('=') + QLatin1String(result),
            QLatin1String(GetParam().newestFederal) + QLatin1Char('=') + QLatin1String(result)};
  }
  std::string boxes() {
    return dialogs().msgBoxes.empty() ? std::string() : dialogs().msgBoxes.front().text.toStdString();
  }
};

TEST_P(MainReturnTakeover, TheMainReturnCarriesItsTextsAndMovesTheLossTableOnByAYear) {
  // The old years 1 to 6 become the years 0 to 5, last year's results the newest year; the two
  // differ, so the federal column's newest year stays its own.
  oldPages(GetParam().old);
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  for (const Page& p : GetParam().carried) EXPECT_EQ(carried(p.group, p.page), p.values) << p.page;
  EXPECT_EQ(stamps(), stamped({"02.03.2015"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << boxes();
}

// Equal results leave the newest year's state empty, for the reader to switch on.
TEST_P(MainReturnTakeover, EqualResultsLeaveTheNewestYearLinked) {
  oldPages(withResults("40000"));
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << boxes();
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  const QStringList values = filled(*d, kD);
  for (const QString& value : newest("40000")) EXPECT_TRUE(values.contains(value)) << value.toStdString();
  EXPECT_EQ(d->VD(kD, 6), "");
  core::valueStore().mainForm = *d;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::valueStore().mainForm.VD(kD, 6), "1");
}

// A return without a stored page D is no error: last year's results alone fill the newest year.
TEST_P(MainReturnTakeover, WithoutAPageDLastYearsResultsAloneFillTheNewestYear) {
  const TakeoverRow& row = GetParam();
  oldValues("GHS", kB, {QLatin1String(row.cantonResult) + QStringLiteral("=40000"),
                        QLatin1String(row.federalResult) + QStringLiteral("=40000")});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << boxes();
  EXPECT_EQ(carried("GHS", kD), newest("40000"));
}

// An error while storing the main return shows one message ending in "GH", stores nothing of
// it and no date, and the next ticked row is still carried.
TEST_P(MainReturnTakeover, AFailingMainReturnIsReportedAndTheNextRowIsCarried) {
  oldPages(withResults("1"));
  tick({"GHS", "RVA"});
  services_->failingGroup = QStringLiteral("GHS");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nGH"));
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kD));
  EXPECT_EQ(services_->federal, QStringList{"RVA"});
  EXPECT_TRUE(stamps().isEmpty());
}

// With no ticked row only the date is written; an unticked row is not carried, the groups the
// build does not carry go to the shared carry-over, a second takeover appends its date, and
// the date is stamped only when the window reports success.
TEST_P(MainReturnTakeover, UntickedRowsOtherGroupsAndTheStamp) {
  oldValues("GHS", 0, {"A007=unticked"});
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), 0));
  EXPECT_TRUE(services_->federal.isEmpty());
  EXPECT_EQ(stamps(), stamped({"02.03.2015"}));

  tick({"WJ0", "RVA", "L00"});
  platform::clock::fix(QDateTime(QDate(2015, 3, 5), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), 0));
  EXPECT_EQ(services_->federal, (QStringList{"WJ0", "RVA", "L00"}));
  EXPECT_EQ(stamps(), stamped({"02.03.2015", "05.03.2015"}));

  transfer::carryOverFlags().blnSuccessful = false;
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), stamped({"02.03.2015", "05.03.2015"})) << "no success reported: no stamp";
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnTakeover, testing::ValuesIn(kRows), rowName);

}  // namespace
