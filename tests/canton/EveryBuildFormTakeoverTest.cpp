// The previous-year takeover of the builds' forms through the carry-over window's real
// services: each ticked form carries its own values of last year's page and nothing else (loss
// years moving on by one, closing figures opening this year, dates a year on, as the form's
// rule says); unticked rows are skipped, the groups the build does not carry go to the federal
// takeover, and the date is stamped where the build's takeover writes it. One row of forms and
// groups per build.
#include "tests/canton/RowBuild.h"
#include "tests/canton/TakeoverFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The row ticked, the sheet and page read back, last year's values and this year's as carried.
struct FormCase {
  const char* tick;
  const char* sheet;
  int page;
  QStringList old;
  QStringList expected;
};

struct FormTakeoverRow {
  const char* kanton;
  std::vector<std::pair<const char*, int>> lists;  // the column counts of the carried lists, as the layouts give them
  // The takeover writes its date into the new return's database; false: the window alone does.
  bool stamped;
  std::vector<FormCase> forms;
  const char* unticked;           // a value of the main return's page A, left in an unticked row
  std::vector<const char*> federal;  // ticked groups the build leaves to the federal takeover
};

const FormTakeoverRow kRows[] = {
    {.kanton = "JU",
     .lists = {},
     .stamped = true,
     .forms =
         {
          {"GHS", "GHS", kA, {"A005=x", "A006=a", "A021=b", "A022=y"}, {"A006=a", "A021=b"}},
          {"GHS", "GHS", kB, {"A000=31.12.2014", "A011=b", "A012=x", "N056=-300", "N057=-400"}, {"A000=31.12.2015", "A011=b"}},
          {"GHS", "GHS", kC,
           {"A000=31.12.2014", "A015=c", "A016=x", "N038=x", "N039=-39", "N044=-44", "N046=-46", "N051=-51", "D045=0", "D046=1"},
           {"A000=31.12.2015", "A015=c", "N038=-39", "N043=-44", "N044=-300", "N045=-46", "N050=-51", "N051=-400", "D045=0",
            "D046=1", "D051=0"}},
          {"GHS", "GHS", kD, {"A000=a", "A021=x", "A022=b", "N000=x", "N016=16", "N023=23", "N042=42", "N054=54"},
           {"A000=a", "A022=b", "N000=16", "N007=23", "N040=42", "N052=54"}},
          {"GCS", "GCS", kA, {"A006=x", "A007=a", "A016=b", "A017=y"}, {"A007=a", "A016=b"}},
          {"GCS", "GCS", kD, {"A001=x", "A002=p", "N009=9"}, {"A002=p"}},
          {"GAS", "GAS", kD,
           {"A013=x", "A014=p", "N002=-2", "N003=-3", "N014=x", "D002=0", "D007=1"},
           {"A014=p", "N000=-2", "N001=-3", "D001=0", "D006=1"}},
          {"HJA", "HJA", kA, {"A095=a", "A096=x", "A101=b", "N047=47", "N048=x"}, {"A095=a", "A101=b", "N047=47"}},
          {"F6A", "F6A", kB, {"A016=x", "A022=a", "N000=x", "N008=8", "N098=98", "N099=99"},
           {"A022=a", "N000=8", "N090=98", "N091=99"}},
          {"CAA", "CAA", kA, {"A002=31.12.2014", "A011=b", "A012=x", "N000=5", "N001=x"}, {"A002=31.12.2015", "A011=b", "N000=5"}},
          {"CAA", "CAA", kB, {"A000=a", "A001=x", "A003=c", "N021=21", "N020=x"}, {"A000=a", "A003=c", "N021=21"}},
          {"ABA", "ABA", kB, {"A000=a", "A003=x", "A018=s", "A021=t", "N002=2", "N003=x", "N022=22"},
           {"A000=a", "A018=s", "A021=t", "N002=2", "N022=22"}},
          {"INA", "INA", kA, {"A011=a", "A012=x", "A022=b", "N001=x", "N007=7", "N117=117"},
           {"A011=a", "A022=b", "N001=7", "N111=117"}},
          {"PAA", "PAA", kA, {"A000=x", "A001=a", "A006=x", "A008=b", "N000=5"}, {"A001=a", "A008=b"}},
          {"LRA", "LRA", kA, {"A039=x", "A053=a"}, {"A053=a"}},
          {"AAA", "AAA", kA, {"A019=x", "A020=a", "A028=x", "N011=x", "N019=19", "N110=110"}, {"A020=a", "N011=19", "N102=110"}},
         },
     .unticked = "A006=a",
     .federal = {"DDA", "L00"}},
    {.kanton = "OW",
     .lists = {{"WJ0WJBVA007", 5}, {"WJ0WJBVA047", 5}, {"WJ0WJAVN096", 6}},
     .stamped = true,
     .forms =
         {
          {"GHS", "GHS", kA, {"A006=x", "A007=a", "A038=b", "A039=y", "D000=1"}, {"A007=a", "A038=b"}},
          {"GHS", "GHS", kB, {"A000=a", "A007=b", "A008=x", "N000=5"}, {"A000=a", "A007=b"}},
          {"GHS", "GHS", kC, {"R002=250000", "A011=a", "A012=x", "N030=30", "N012=12", "N013=x"},
           {"A011=a", "N000=250000", "N012=12", "N030=30"}},
          {"GHS", "GHS", kD,
           {"A000=a", "A010=x", "A011=b", "A017=c", "A018=d", "A019=e", "A022=f", "A023=y", "N001=x", "N002=-2", "N007=-7",
            "N012=-12", "N017=-17", "D002=0", "D007=1"},
           {"A000=a", "A011=b", "A017=c", "A018=d", "A019=e", "A022=f", "N001=-2", "N006=-7", "N011=-12", "N016=-17", "D001=0",
            "D006=1"}},
          {"BL0", "BL3", kA, {"A000=a", "A069=b", "A070=x", "A071=c", "N056=x", "N057=57", "N059=59", "D003=1", "D004=x"},
           {"A000=a", "A069=b", "A071=c", "N057=57", "N059=59", "D003=1"}},
          {"VJS", "VJS", kA, {"A006=x", "A007=a", "A039=b", "A040=y"}, {"A007=a", "A039=b"}},
          {"VJS", "VJS", kD,
           {"A016=x", "A020=a", "A021=y", "N000=x", "N002=2", "N003=3", "N013=13", "D001=0", "D006=1"},
           {"A020=a", "N000=2", "N001=3", "N011=13", "D000=0", "D005=1"}},
         },
     .unticked = "A007=a",
     .federal = {"DA2", "L00"}},
    {.kanton = "TI",
     .lists = {{"WJVWJAVA001", 6}, {"WJVWJAVA009", 6}, {"WJVWJAVN072", 6}, {"GHSGHDVA000", 6}, {"WJVWJBVA002", 5}, {"WJVWJBVA012", 5},
               {"WJVWJBVA022", 5}, {"WJVWJBVA032", 5}, {"B00B2BVA006", 5}, {"B00B2BVA022", 5}},
     .stamped = false,
     .forms =
         {
          {"GHS", "GHS", kA, {"A012=x", "A013=a", "A035=b", "A036=y", "N000=5"}, {"A013=a", "A035=b"}},
          {"GHS", "GHS", kB, {"A003=a", "A004=x", "R003=9"}, {"A003=a"}},
          {"GHS", "GHS", kC, {"A002=a", "A003=x", "N009=900", "N000=x"}, {"A002=a", "N000=900"}},
          {"GHS", "GHS", kD,
           {"A000=a", "A006=x", "A007=x", "A021=x", "A023=Lugano", "A024=y", "N000=x", "N001=-1", "N006=-6", "N007=x", "N009=-9",
            "N014=-14", "D001=0", "D006=1", "D007=x"},
           {"A000=a", "A023=Lugano", "N000=-1", "N005=-6", "N008=-9", "N013=-14", "D000=0", "D005=1"}},
          {"GMS", "GMS", kA, {"A010=x", "A011=a", "A035=b"}, {"A011=a", "A035=b"}},
          {"GMS", "GMS", kB, {"A003=a", "R001=-700"}, {"A003=a"}},
          {"GMS", "GMS", kD,
           {"A005=a", "A006=x", "A013=x", "A015=b", "N001=-1", "N006=-6", "N008=x"}, {"A005=a", "A015=b", "N000=-1", "N005=-6"}},
          {"VJS", "VJS", kA, {"A004=x", "A005=a", "A036=b", "A037=y"}, {"A005=a", "A036=b"}},
          {"VJS", "VJS", kC, {"A012=a", "A013=b"}, {"A012=a", "A013=b"}},
          {"VJS", "VJS", kD, {"A014=x", "A016=a", "N001=1", "N009=9", "D006=0"}, {"A016=a", "N000=1", "N008=9", "D005=0"}},
          {"COA", "COA", kA, {"A007=x", "A008=a", "A045=b", "A046=y"}, {"A008=a", "A045=b"}},
          {"COA", "COA", kD, {"A016=d", "A017=x"}, {"A016=d"}},
          {"B00", "B00", kA,
           {"A009=a", "A010=x", "A013=b", "A015=x", "N000=0", "N001=1", "N002=x", "N003=3", "N004=4", "N056=56", "N057=x"},
           {"A009=a", "A013=b", "N000=0", "N001=1", "N003=3", "N004=4", "N056=56"}},
          {"B00", "B03", kB, {"A001=x", "A002=a", "A071=b", "A073=x", "N001=1", "N002=x"}, {"A002=a", "A071=b", "N001=1"}},
          {"A00", "A00", kA,
           {"A004=x", "A011=a", "N002=x", "R002=1200", "R007=700", "R022=220", "R023=x"}, {"A011=a", "N002=1200", "N015=700", "N054=220"}},
          {"A00", "A00", kB, {"A006=x", "A008=a", "N000=x"}, {"A008=a"}},
          {"A00", "A05", kA, {"A000=a", "R012=12"}, {"A000=a", "N028=12"}},
          {"SA0", "SA2", kA, {"A005=a", "A006=x", "A046=b", "A055=c", "A056=x"}, {"A005=a", "A046=b", "A055=c"}},
          {"SA0", "SA0", kB, {"A005=x", "A011=a", "N073=x", "N074=74"}, {"A011=a", "N074=74"}},
          {"BLA", "BLA", kA, {"A045=a", "A046=x", "A051=b", "D000=x", "D016=1", "D017=x"}, {"A045=a", "A051=b", "D016=1"}},
         },
     .unticked = "A013=a",
     .federal = {"L00", "XYZ"}},
};

std::string rowName(const testing::TestParamInfo<FormTakeoverRow>& info) { return info.param.kanton; }

class FormTakeover : public canton_testing::TakeoverFixture<canton_testing::RowBuild<FormTakeoverRow>,
                                                            canton_testing::TakeoverReturns{56, 82, 104}> {
 protected:
  void listColumns() override {
    for (const auto& [key, count] : GetParam().lists) columns(QLatin1String(key), count);
  }
  // The dates `count` successful takeovers stamp, as the build stamps them.
  static QStringList stamped(qsizetype count) {
    return GetParam().stamped ? QStringList(count, QStringLiteral("02.03.2015")) : QStringList{};
  }
};

TEST_P(FormTakeover, EachFormCarriesItsOwnValues) {
  for (const FormCase& c : GetParam().forms) {
    SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.page));
    oldValues(c.sheet, c.page, c.old);
    services_->forms.clear();
    tick({c.tick});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(carried(c.sheet, c.page), c.expected);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(stamps(), stamped(static_cast<qsizetype>(GetParam().forms.size())));
}

// An unticked row is not carried and nothing is said; the other ticked groups go to the
// federal takeover; each successful takeover stamps its date, in a new row when the first
// already holds one.
TEST_P(FormTakeover, UntickedRowsAreSkippedAndOtherGroupsGoToTheFederalTakeover) {
  const FormTakeoverRow& row = GetParam();
  oldValues("GHS", kA, {QLatin1String(row.unticked)});
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  QStringList federal;
  for (const char* group : row.federal) {
    services_->forms.push_back({true, QString(), QLatin1String(group)});
    federal << QLatin1String(group);
  }
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_EQ(services_->federal, federal);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(stamps(), stamped(1));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), stamped(2));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, FormTakeover, testing::ValuesIn(kRows), rowName);

}  // namespace
