// The previous-year takeover of the builds' forms through the carry-over window's real
// services: each ticked form carries its own values of last year's page and nothing else (loss
// years moving on by one, closing figures opening this year, dates a year on, as the form's
// rule says); unticked rows are skipped, the groups the build does not carry go to the federal
// takeover without options, and each successful run stamps its date where the build's takeover
// writes it. One row of forms and groups per build; each check runs over the rows that hold
// values for it.
#include "tests/canton/RowBuild.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "platform/Clock.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace canton_testing::page_rows;

// The row ticked, the sheet and page read back, last year's values and this year's as carried.
struct FormCase {
  // The code of the row ticked in the window, which need not be the sheet read back: one row can
  // bring over several sheets. In OW the tick BL0 is checked on sheet BL3, and in ZH the tick SAA
  // is checked on both SAA and SL3.
  const char* tick;
  const char* sheet;
  int page;
  // Items written as key=value, the key being a letter and a three-digit index. Besides the fields
  // to carry, a case holds neighbours that must stay behind. In the first JU case A005 and A022
  // enclose the carried A006 and A021, so a copy that reaches one field too far in either
  // direction shows up.
  QStringList old;
  // The complete content of the new page, not a selection. The order counts because the lists are
  // compared as a whole: A keys first, then N, then D, each with rising index, however the old
  // values are listed. FR's ABA page A gives N091 first but expects A044 first. R keys occur only
  // among the old values; what is carried from them arrives under an N key.
  QStringList expected;
};

// One build's data for both suites. The rows are written with designated initializers, so the
// fields in a row must keep the order declared here, and a field left out takes the default given
// here. A row may serve one suite or both: NW and SZ have no form cases, while FR, BS and ZH have
// no unticked value.
struct FormTakeoverRow {
  const char* kanton;
  // Most rows keep the default; FR sets 100. The fixture gets the number through the
  // resultValues() override.
  std::int16_t resultValues = 104;  // the size of the build's result array (VR)
  int maxBeiblatt = 0;  // the continuation sheets, as the start-up sets them; 0: left alone
  std::vector<std::pair<const char*, int>> lists = {};  // the column counts of the carried lists, as the layouts give them
  // The takeover writes its date into the new return's database; false: the window alone does.
  bool stamped = true;
  // The cases run in this order within one test, and a later case may rely on old values stored by
  // an earlier one. Their number is also the number of stamps expected at the end. A row without
  // cases is left out of FormTakeover.
  std::vector<FormCase> forms = {};
  // Null keeps the build out of TakeoverWalk. The key should be one the build does carry when GHS
  // is ticked, as A006 is in JU, because otherwise its absence would say nothing about the tick.
  const char* unticked = nullptr;  // a value of the main return's page A, left in an unticked row
  // Listed in the order in which the federal takeover must receive them. Which groups belong here
  // depends on the build: DA2 is a carried form in ZH but a federal group in OW and NW. TI's XYZ
  // checks that a code found in no form case is passed on as well.
  std::vector<const char*> federal = {};  // ticked groups the build leaves to the federal takeover
};

// Three kinds of move recur in the cases. A series shifts down one index: in TI's GHS page D,
// N001=-1 becomes N000=-1 and the old N000 gives way. A closing figure opens the new year: in OW's
// GHS page C, R002=250000 becomes N000=250000. A date gains a year: 31.12.2014 becomes 31.12.2015.
// JU's GHS page C also needs the page B case before it, since its N044=-300 and N051=-400 come
// from page B's N056 and N057; keep these two in order.
const FormTakeoverRow kRows[] = {
    {.kanton = "JU",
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
    {.kanton = "FR",
     .resultValues = 100,
     .lists = {{"VEAVEBVA000", 5}, {"VEAVEBVA018", 5}, {"VEAVEBVA036", 4}, {"VEAVEBVA044", 4}, {"VEAVEBVA052", 4},
               {"VEAVEBVA060", 3}, {"WJAWJAVA005", 7}, {"WJAWJAVA033", 7}, {"WJAWJAVA061", 7}, {"WJAWJAVA075", 7},
               {"WJAWJAVA107", 7}, {"WJAWJAVA139", 3}},
     // The place-and-date lines never come over.
     .forms =
         {
          {"GHS", "GHS", kA, {"A023=a", "A024=x", "A028=b", "A048=y", "A049=c", "D000=0"}, {"A023=a", "A028=b", "A049=c"}},
          {"GHS", "GHS", kB, {"A017=a", "A018=x", "A059=y", "A077=b", "A078=z", "N015=15", "N016=x"},
           {"A017=a", "A077=b", "N015=15"}},
          {"GHS", "GHS", kD, {"A008=a", "A009=x", "A060=place", "A064=b", "N018=18", "N019=x"}, {"A008=a", "A064=b", "N018=18"}},
          {"VEA", "VEA", kA, {"A020=a", "A021=x", "A025=b"}, {"A020=a", "A025=b"}},
          {"VEA", "VEA", kD, {"A005=a", "A006=place", "A010=b", "N000=x"}, {"A005=a", "A010=b"}},
          {"ABA", "ABA", kA, {"N091=91", "N092=92", "N093=x", "A044=a", "A046=b", "A047=x"}, {"A044=a", "A046=b", "N091=91", "N092=92"}},
          {"ABA", "ABA", kB, {"A000=place", "A001=a"}, {"A001=a"}},
          {"HJA", "HJA", kA, {"A006=a", "A007=x", "A045=y", "A047=b", "A052=place", "N072=72", "N073=x"},
           {"A006=a", "A047=b", "N072=72"}},
          {"IJA", "IJA", kA, {"A016=a", "A017=x", "N000=x"}, {"A016=a"}},
          {"WJA", "WJA", kA, {"A149=place", "A150=a"}, {"A150=a"}},
          {"ZEA", "ZEA", kA, {"A031=a", "A032=place", "A033=b"}, {"A031=a", "A033=b"}},
         }},
    {.kanton = "BS",
     .lists = {{"SJ0SJAVA007", 7}, {"SJ0SJAVA009", 7}, {"SJ0SJAVA029", 7}, {"SJ0SJBVA000", 7}, {"SJ0SJBVA020", 7},
               {"SJ0SJBVA027", 7}, {"SS0SSAVA007", 7}, {"SS0SSAVA009", 7}, {"SS0SSAVA029", 7}, {"SS0SSBVA000", 7},
               {"SS0SSBVA020", 7}, {"SS0SSBVA027", 7}, {"WJ0WJAVA007", 7}, {"WJ0WJAVA039", 7}, {"WJ0WJAVA059", 7},
               {"WJ0WJBVA000", 7}, {"VV0VVBVD005", 7}, {"AEAAEAVA007", 7}, {"VV0VVBVA068", 3}, {"AEAAEAVA023", 3},
               {"AEAAEAVA029", 5}, {"AEAAEAVA047", 3}},
     .forms =
         {
          {"GGS", "GGS", kA, {"A009=x", "A028=y", "A043=z", "A044=w"}, {"A009=x", "A043=z"}},
          {"GPS", "GPS", kA, {"A043=z", "A008=w"}, {"A043=z"}},
          {"VJS", "VJS", kB, {"A007=t", "A008=u", "N064=1", "N069=6", "N024=-9", "N071=7", "N053=-3", "N063=x"},
           {"A007=t", "N063=1", "N068=6", "N069=-9", "N070=7", "N076=-3"}},
          {"VJS", "VJS", kD, {"A008=a", "A031=b", "A032=c", "A033=d"}, {"A008=a", "A032=c"}},
          {"AWA", "AWA", kA, {"A008=a", "N025=1", "N026=2", "N027=3", "N028=4", "N029=5", "N039=9", "N020=x"},
           {"A008=a", "N020=1", "N021=2", "N022=3", "N024=5", "N034=9"}},
          {"AWA", "AWA", kB, {"A021=a", "A022=b", "A023=c", "A024=d"}, {"A021=a", "A023=c"}},
          {"VFA", "VFA", kA, {"N007=7", "N012=12", "N013=13", "N015=15", "N014=x", "N035=35"},
           {"N000=7", "N008=12", "N009=13", "N011=15", "N030=35"}},
          {"AVA", "AVA", kA, {"A000=a", "A061=b", "A063=c", "N044=44", "N050=50", "N068=68", "N070=70", "N051=x"},
           {"A000=a", "A063=c", "N001=44", "N007=50", "N008=68", "N010=70"}},
          {"ABA", "AB2", kB, {"A009=a", "A010=b", "A017=c", "A022=d", "N019=19", "N020=x"}, {"A009=a", "A017=c", "N019=19"}},
          {"ANA", "AN1", kA, {"A004=a", "A005=b", "N010=10", "N011=x", "N014=14"}, {"A005=b", "N010=10", "N014=14"}},
          {"ANA", "ANA", kB, {"A022=a", "A023=b", "A025=c"}, {"A022=a", "A025=c"}},
          {"GW0", "GW3", kA, {"A038=a", "A039=b"}, {"A038=a"}},
          {"HV0", "HV0", kA, {"A005=a", "A006=b", "A011=c"}, {"A006=b", "A011=c"}},
          {"HS0", "HS1", kA, {"A000=a", "N000=x"}, {"A000=a"}},
          {"BLA", "BLA", kA, {"A024=a", "A025=b", "D001=1", "D002=1", "D014=1", "D015=1"}, {"A025=b", "D001=1", "D014=1"}},
          {"HJA", "HJA", kB, {"A003=a", "A004=b", "A008=c", "A009=d"}, {"A003=a", "A008=c"}},
         }},
    {.kanton = "ZH",
     .maxBeiblatt = 9,
     .lists = {{"DA2D2BVN170", 11}, {"D3AD3BVN072", 7}},
     .forms =
         {
          {"GHS", "GHS", kA, {"A010=x", "A011=a", "A039=b", "A040=y"}, {"A011=a", "A039=b"}},
          {"GHS", "GHS", kC,
           {"A001=n", "A002=31.12.2014", "A003=Ende Jahr", "A010=z", "A011=y", "R002=5000", "N000=1"},
           {"A001=n", "A002=31.12.2015", "A010=z", "N000=5000"}},
          {"GHS", "GHS", kD, {"A018=a", "A019=b", "A023=c", "A024=d"}, {"A018=a", "A023=c"}},
          {"VJA", "VJA", kD, {"A024=x", "A025=y", "N008=8", "N011=11", "N020=20", "N006=x"},
           {"A025=y", "N006=8", "N009=11", "N018=20"}},
          {"DA2", "DA2", kA, {"A027=x", "A028=a", "A029=b"}, {"A028=a", "A029=b"}},
          {"EAA", "EAA", kB, {"A000=x", "A001=a"}, {"A001=a"}},
          {"HJ0", "HJ2", kA,
           {"A003=01.07.2013", "A004=Weg 1", "A010=x", "A011=y", "A142=a", "A158=b", "A141=Zürich", "A002=n"},
           {"A003=01.07.2014", "A004=Weg 1", "A010=x", "A141=Zürich", "A142=a", "A158=b"}},
          {"EJA", "EJA", kA, {"A007=30.06.2014", "A008=a", "A010=x", "A011=b"}, {"A007=30.06.2015", "A008=a", "A011=b"}},
          {"AEA", "AEA", kA, {"A004=x", "A005=a"}, {"A005=a"}},
          {"BEA", "BE4", kA, {"A002=a", "A003=x", "A029=b", "N002=2", "N003=3", "N027=7"}, {"A002=a", "A029=b", "N002=2", "N027=7"}},
          // A text in a numeric field is carried as last year stored it.
          {"BEA", "BE5", kA, {"N000=ca. 5000", "N001=offen"}, {"N000=ca. 5000", "N001=offen"}},
          {"SAA", "SAA", kC, {"A003=a", "A004=x", "R002=700", "N000=1"}, {"A003=a", "N000=700"}},
          {"SAA", "SAA", kA, {"N000=1", "N001=x", "N008=8", "A040=a"}, {"A040=a", "N000=1", "N008=8"}},
          {"SAA", "SL3", kB, {"A004=a", "A005=x", "R002=9"}, {"A004=a", "N000=9"}},
          {"NAA", "NA4", kA, {"A004=a", "A010=x", "A011=b", "N012=12", "N084=84", "N085=x"}, {"A004=a", "A011=b", "N012=12", "N084=84"}},
          {"BLA", "BLA", kA, {"A017=x", "A019=a", "D100=1", "D115=0", "D099=1"}, {"A019=a", "D100=1", "D115=0"}},
         }},
    {.kanton = "NW", .maxBeiblatt = 9, .unticked = "A007=A7", .federal = {"RVA", "ABA", "DA2"}},
    {.kanton = "SZ", .maxBeiblatt = 9, .unticked = "A008=A8", .federal = {"RVA", "ABA", "WK0"}},
};

// Both suites share this fixture, which passes the row's list columns and result array size to the
// base through overrides. The tests then work through the base's helpers: store old values, tick
// rows, run the takeover, and read back pages and stamps.
class FormTakeover : public canton_testing::TakeoverFixture<canton_testing::RowBuild<FormTakeoverRow>,
                                                            canton_testing::TakeoverReturns{56, 82, 104}> {
 protected:
  void listColumns() override {
    // Builds without lists, such as JU, set no column count here.
    for (const auto& [key, count] : GetParam().lists) columns(QLatin1String(key), count);
  }
  std::int16_t resultValues() const override { return GetParam().resultValues; }
  // The dates the successful takeovers stamped, as the build stamps them.
  static QStringList stamped(const QStringList& dates) { return GetParam().stamped ? dates : QStringList{}; }
};
// Adds nothing to its base. GoogleTest binds parameter sets to the fixture class, so a class of
// its own lets this test run over a different selection of rows than FormTakeover.
class TakeoverWalk : public FormTakeover {};

TEST_P(FormTakeover, EachFormCarriesItsOwnValues) {
  // All cases of a build share one fixture, so old values, stamps and messages pile up from case
  // to case. The checks are EXPECTs, so a failing case does not keep the later ones from running.
  for (const FormCase& c : GetParam().forms) {
    // Names the sheet and the page number in a failure message, since the test name tells only the
    // row.
    SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.page));
    // Stored before the run and left in place afterwards; JU's GHS page C reads what the page B
    // case stored here.
    oldValues(c.sheet, c.page, c.old);
    // Drops the rows of the case before, so that the run sees only the form ticked next and its
    // result cannot come from an earlier tick.
    services_->forms.clear();
    tick({c.tick});
    EXPECT_TRUE(takeOver());
    // Comparing the whole list catches a field carried too many as well as one missing or moved to
    // the wrong index.
    EXPECT_EQ(carried(c.sheet, c.page), c.expected);
  }
  // Checked once after the loop, so a message raised by any of the cases fails the test.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  // One stamp for each run, all with the same date because the clock is not moved in the loop.
  // OW's seven cases must leave seven entries of 02.03.2015, while TI must leave none. The
  // parentheses matter: this constructor fills the list with that many copies of the date.
  EXPECT_EQ(stamps(), stamped(QStringList(static_cast<qsizetype>(GetParam().forms.size()), QStringLiteral("02.03.2015"))));
}

// An unticked row is not carried and nothing is said; the other ticked groups go to the
// federal takeover without options; each successful takeover stamps its date, in a new row
// when the first already holds one, and a run the window reports as unsuccessful stamps none.
TEST_P(TakeoverWalk, UntickedRowsAreSkippedAndOtherGroupsGoToTheFederalTakeover) {
  const FormTakeoverRow& row = GetParam();
  // Gives last year's page something to carry, so that the missing new page further down is due to
  // the tick and not to an empty source.
  oldValues("GHS", kA, {QLatin1String(row.unticked)});
  // The row is present but its first member, the tick, is false. It stands before the federal
  // groups, so the run has to pass over it and still go on to them.
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  // Collects the expected codes while the ticked rows are added, so both have the same order.
  QStringList federal;
  for (const char* group : row.federal) {
    services_->forms.push_back({true, QString(), QLatin1String(group)});
    federal << QLatin1String(group);
  }
  EXPECT_TRUE(takeOver());
  // No new page at all may exist, which is stricter than finding the value absent from one.
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  // The lists are compared in order, and GHS must not turn up among them, so an unticked row is
  // not handed on either.
  EXPECT_EQ(services_->federal, federal);
  EXPECT_FALSE(services_->federalOptions);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << (dialogs().msgBoxes.empty() ? "" : dialogs().msgBoxes.front().text.toStdString());
  // The only ticked rows are federal groups, yet the run counts as a takeover and is stamped like
  // one that carries the build's own forms.
  EXPECT_EQ(stamps(), stamped({"02.03.2015"}));
  // Moves the clock on a week so that the second stamp differs from the first. With equal dates,
  // the check could not tell an appended stamp from a repeated old one.
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(8, 0)));
  EXPECT_TRUE(takeOver());
  // The first date must survive the second run. For a build with stamped set to false, such as TI,
  // the expected list stays empty here too.
  EXPECT_EQ(stamps(), stamped({"02.03.2015", "09.03.2015"}));
  // The flag is shared state outside the fixture's services, and the stamping depends on it.
  // takeOver() is still expected to return true afterwards, so its return value does not tell
  // whether the window reported success; only the unchanged stamp list does.
  transfer::carryOverFlags().blnSuccessful = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), stamped({"02.03.2015", "09.03.2015"})) << "no success reported: no stamp";
}

// Copies the table into a vector and leaves the selection to the shared helper of the same name.
// The parameter is a plain function pointer, so the lambdas passed in must not capture anything.
std::vector<FormTakeoverRow> rowsWith(bool (*has)(const FormTakeoverRow&)) {
  return canton_testing::rowsWith(std::vector<FormTakeoverRow>(std::begin(kRows), std::end(kRows)), has);
}

// Without the filter, NW and SZ would pass without checking anything, as their loop would run zero
// times and expect zero stamps.
INSTANTIATE_TEST_SUITE_P(EveryBuild, FormTakeover,
                         testing::ValuesIn(rowsWith([](const FormTakeoverRow& r) { return !r.forms.empty(); })),
                         canton_testing::rowName<FormTakeoverRow>);
// Selects JU, OW, TI, NW and SZ. The first three also run in FormTakeover, so a change to one of
// their rows can affect both suites.
INSTANTIATE_TEST_SUITE_P(EveryBuild, TakeoverWalk,
                         testing::ValuesIn(rowsWith([](const FormTakeoverRow& r) { return r.unticked != nullptr; })),
                         canton_testing::rowName<FormTakeoverRow>);

}  // namespace
