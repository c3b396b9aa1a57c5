// The main-return routine of the builds whose form routines run on arrays of the test: page A's
// head from the master data and the letter address, the business year's dates, the place and
// the profits handed on, and the hand-over record of page A, with no message. One row per build.
#include "tests/canton/Builds.h"
#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/SheetInputsFixture.h"

#include "canton/ju/JuMainReturn.h"
#include "canton/ne/NeForms.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A value of the main return's arrays: its kind ('A' texts, 'N' amounts, 'R' results, 'D' hidden
// values), page row, index and text.
struct Value {
  char kind;
  int page;
  int index;
  const char* text;
};

// What the routine hands on.
struct Handed {
  QString record;
  QString place;
  QString profit;
  QString secondProfit;
};

struct HeaderRow {
  const char* kanton;
  const char* municipality;
  std::vector<std::pair<const char*, const char*>> master;
  std::vector<Value> inputs;
  // Hand-over records of other forms by group and page ("ABA1"), their items.
  std::vector<std::pair<const char*, std::vector<const char*>>> records = {};
  std::vector<Value> expected;
  const char* place;
  std::vector<const char*> record;  // the items of page A's record, separated
  const char* profit = nullptr;     // nullptr: not looked at
  const char* secondProfit = nullptr;
  std::function<Handed(core::ValueArrays&, canton::SheetInputs&)> run;
};

void PrintTo(const HeaderRow& row, std::ostream* out) { *out << row.kanton; }

std::vector<Value> switches(int page, std::initializer_list<int> indexes) {
  std::vector<Value> all;
  for (const int index : indexes) all.push_back({'D', page, index, "1"});
  return all;
}
std::vector<Value> joined(std::initializer_list<std::vector<Value>> parts) {
  std::vector<Value> all;
  for (const std::vector<Value>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const HeaderRow kHeaders[] = {
    // The dates in the Swiss form, a date that is none emptied; the representative's contact
    // data in one line, trimmed.
    {.kanton = "JU",
     .municipality = "Vorbourg-les-Prés",
     .master = {{"RegisterNr", "CH-670"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"VerName", " Fiduciaire "},
                {"VerAdresse", "Rue 1"}, {"VerPLZ", ""}, {"VerOrt", "Delémont"}, {"VerEmail", "a@b"}, {"VerTel", " 032 "}},
     .inputs = {{'D', 0, 1, "1"}, {'N', 1, 50, " 180000 "}, {'N', 1, 52, "170000"}, {'N', 1, 54, "12.5"}, {'N', 2, 17, "500000"},
                {'A', 3, 22, "Vorbourg"}, {'A', 3, 23, "3.4.15"}, {'A', 3, 24, "pas une date"}, {'A', 2, 0, "30.06.2014"}},
     .expected = {{'A', 0, 0, "CH-670"}, {'A', 0, 1, "Ligne 0"}, {'A', 0, 5, "Ligne 4"}, {'A', 0, 36, "Vorbourg-les-Prés"},
                  {'A', 0, 21, "Fiduciaire Rue 1 Delémont a@b"}, {'A', 0, 20, "032"}, {'A', 0, 13, "01.01.2014"},
                  {'A', 1, 0, "31.12.2014"}, {'A', 2, 0, "30.06.2014"}, {'A', 3, 23, "03.04.2015"}, {'A', 3, 24, ""}},
     .place = "Vorbourg",
     .record = {"", "12.5", "", "180000", "180000", "170000", "500000", ""},
     .run =
         [](core::ValueArrays& main, canton::SheetInputs& in) {
           in.mainForm = &main;
           const canton::ju::JuMainReturnResult result = canton::ju::KalkHauptformularOn(main, in);
           return Handed{result.record, result.place, result.profit, result.secondProfit};
         }},
    // The profit less VN B21 in both columns over 360 days; both columns take the first item of
    // form AB's record; field 1 of the record empty, the canton deduction in field 2.
    {.kanton = "NE",
     .municipality = "Boudry",
     .master = {{"RegisterNr", "CH-645"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"VerName", " Fiduciaire "},
                {"VerAdresse", " Rue 1 "}, {"VerPLZ", " 2000 "}, {"VerOrt", " Neuchâtel "}, {"VerTel", " 032 "}},
     .inputs = joined({{{'D', 0, 1, "1"}},
                       // The report switches of the main return on, as a new return has them.
                       switches(1, {1, 2, 150, 151, 3, 4}),
                       {{'D', 1, 6, "360"}, {'N', 1, 0, "150000"}, {'N', 1, 13, "30000"}, {'N', 1, 21, "20000"},
                        {'N', 1, 23, "140000"}, {'N', 2, 11, "500000"}, {'A', 3, 10, "Boudry"}}}),
     .records = {{"ABA1", {"35.5", "9"}}},
     .expected = {{'A', 0, 0, "CH-645"}, {'A', 0, 1, "Ligne 0"}, {'A', 0, 5, "Ligne 4"}, {'A', 0, 36, "Boudry"},
                  {'A', 0, 6, "Fiduciaire"}, {'A', 0, 7, "Rue 1"}, {'A', 0, 8, "2000 Neuchâtel"}, {'A', 0, 9, "032"},
                  {'A', 0, 19, "01.01.2014"}, {'A', 0, 20, "31.12.2014"}, {'N', 1, 20, "120000"}, {'R', 1, 4, "120000"},
                  {'R', 1, 8, "140000"}, {'N', 1, 22, "35.5"}, {'N', 1, 44, "35.5"}},
     .place = "Boudry",
     .record = {"", "35.5", "35.5", "100000", "120000", "140000", "500000", ""},
     .profit = "120000",
     .secondProfit = "140000",
     .run =
         [](core::ValueArrays& main, canton::SheetInputs& in) {
           const canton::ne::NeMainReturnResult result = canton::ne::KalkHauptformularOn(main, in);
           return Handed{result.record, result.place, result.profit, result.secondProfit};
         }},
};

// The build of the row with its own layer, in French and its program year 2015.
class MainReturnHead
    : public canton_testing::SheetInputsFixture<canton_testing::CantonBuildFixture<core::CantonLayer>>,
      public testing::WithParamInterface<HeaderRow> {
 protected:
  MainReturnHead() : SheetInputsFixture(GetParam().kanton) {}
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QString::fromUtf8(GetParam().municipality);
    addressLine = QStringLiteral("Ligne %1");
    core::setCantonLayer(canton_testing::buildRow(GetParam().kanton).layer());
    core::gProjekt().Sprachwahl = 2;
  }
  static QString& at(core::ValueArrays& arrays, const Value& value) {
    switch (value.kind) {
      case 'N': return arrays.VN(value.page, value.index);
      case 'R': return arrays.VR(value.page, value.index);
      case 'D': return arrays.VD(value.page, value.index);
      default: return arrays.VA(value.page, value.index);
    }
  }
};

TEST_P(MainReturnHead, TheMainReturnsHeadDatesAndRecord) {
  const HeaderRow& row = GetParam();
  for (const auto& [column, value] : row.master) master.insert(QLatin1String(column), QString::fromUtf8(value));
  for (const Value& value : row.inputs) at(main(), value) = QString::fromUtf8(value.text);
  for (const auto& [key, texts] : row.records) {
    QStringList values;
    for (const char* text : texts) values << QString::fromUtf8(text);
    record(key, values);
  }
  const Handed handed = row.run(main(), in);
  for (const Value& value : row.expected)
    EXPECT_EQ(at(main(), value), QString::fromUtf8(value.text)) << value.kind << ' ' << value.page << ' ' << value.index;
  EXPECT_EQ(handed.place, QString::fromUtf8(row.place));
  QStringList record;
  for (const char* item : row.record) record << QString::fromUtf8(item);
  EXPECT_EQ(handed.record, record.join(QChar(0xFF)));
  if (row.profit) {
    EXPECT_EQ(handed.profit, QLatin1String(row.profit));
  }
  if (row.secondProfit) {
    EXPECT_EQ(handed.secondProfit, QLatin1String(row.secondProfit));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

std::string headName(const testing::TestParamInfo<HeaderRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnHead, testing::ValuesIn(kHeaders), headName);

}  // namespace
