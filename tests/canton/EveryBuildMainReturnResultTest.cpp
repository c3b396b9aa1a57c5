// The main returns of the builds whose capital of page C splits its result by sign: headless on
// their arrays, each example (a test of its own) starts from an empty main return and runs the
// build's routine step by step, each step setting fields and checking the fields it leaves; and
// the real layer's calculation leaving its record, the default place and the profit the
// participation form reads. One row of examples and figures per build.
#include "SheetInputsFixture.h"

#include "canton/nw/NwCantonLayer.h"
#include "canton/nw/NwMainReturn.h"
#include "canton/sz/SzMainReturn.h"
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RowBuild.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using canton_testing::recordItems;

// A field of the main return written "C:N011=text": page letter, kind (A, N, R or D), index.
QString& field(core::ValueArrays& main, const QString& name) {
  const int page = name.at(0).toLatin1() - 'A';
  const int index = name.mid(3, 3).toInt();
  switch (name.at(2).toLatin1()) {
    case 'A': return main.VA(page, index);
    case 'N': return main.VN(page, index);
    case 'R': return main.VR(page, index);
    default: return main.VD(page, index);
  }
}
void setFields(core::ValueArrays& main, const QStringList& values) {
  for (const QString& value : values) field(main, value) = value.mid(7);
}

// One run of the routine: the fields set before it and those checked after it.
struct Step {
  QStringList set;
  QStringList expected;
};
struct Example {
  const char* name;
  bool linkAll;  // every link of pages B and C set first
  std::vector<Step> steps;
};

struct ResultRow {
  const char* kanton;
  std::function<void(core::ValueArrays&, const canton::SheetInputs&)> run;
  std::vector<std::pair<const char*, const char*>> master;  // the master data by column
  const char* municipality;
  std::vector<Example> examples;
};

const ResultRow kResultRows[] = {
    {.kanton = "NW",
     .run = [](core::ValueArrays& main, const canton::SheetInputs& in) { canton::nw::KalkHauptformularOn(main, in); },
     .master = {{"RegisterNr", "CH-150.3.075.075-5"}, {"PID", "975"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}},
     .municipality = "",
     .examples =
         {
             // The profit of the state column unless it holds only blanks; the fields emptied
             // always; no paid-in capital, no share; a negative result goes without sign to
             // C024 and C037, and the capital is taxed at least at the paid-in capital.
             {"the capital takes the profit and splits the result by sign",
              false,
              {{{"C:D001=1", "B:N000=  ", "B:N016=7000", "C:N007=9", "C:N021=9", "C:N022=9", "C:N034=9", "C:N035=9",
                 "C:N003=7000"},
                {"C:N001=7000", "C:N011=", "C:N007=", "C:N018=", "C:N021=", "C:N022=", "C:N024=", "C:N031=", "C:N034=",
                 "C:N035=", "C:N037=", "C:A000="}},
               {{"C:N003=9500", "C:N012=100000"}, {"C:N011=-2500", "C:N024=2500", "C:N037=2500", "C:N018=", "C:R003=100000"}}}},
         }},
    {.kanton = "SZ",
     .run = [](core::ValueArrays& main, const canton::SheetInputs& in) { canton::sz::KalkHauptformularOn(main, in); },
     .master = {{"PID", "CHE-123.456.789"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
                {"VerName", "Treuhand Mythen AG"}, {"VerAdresse", "Bahnhofstrasse 4"}, {"VerPLZ", "6430"}, {"VerOrt", "Schwyz"}},
     .municipality = "Schwyz",
     .examples =
         {
             {"a negative result goes without sign into the loss fields",
              true,
              {{{"C:N000=10000", "C:N001=70000", "C:N023=1"},
                {"C:N042=-60000", "C:N023=", "C:N024=", "C:N037=60000", "C:N038=60000"}}}},
             {"the capital takes the first column's profit only while the second is empty",
              false,
              {{{"C:D040=1", "B:N000=1000", "B:N024=  "}, {"C:N040=1000"}}, {{"B:N024=2000"}, {"C:N040=2000"}}}},
         }},
};

// One example of one build, named by the canton code and the example's number in its row.
struct ExampleRow {
  const ResultRow* build;
  const Example* example;
  int number;
};

std::vector<ExampleRow> exampleRows() {
  std::vector<ExampleRow> rows;
  for (const ResultRow& build : kResultRows) {
    int number = 0;
    for (const Example& example : build.examples) rows.push_back({&build, &example, ++number});
  }
  return rows;
}

std::string exampleName(const testing::TestParamInfo<ExampleRow>& info) {
  return std::string(info.param.build->kanton) + "_" + std::to_string(info.param.number);
}

class MainReturnResult : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture>,
                         public testing::WithParamInterface<ExampleRow> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    for (const auto& [column, value] : GetParam().build->master) master.insert(QLatin1String(column), QLatin1String(value));
    in.municipality = QLatin1String(GetParam().build->municipality);
  }
};

TEST_P(MainReturnResult, TheExampleGivesItsFields) {
  const Example& example = *GetParam().example;
  SCOPED_TRACE(example.name);
  core::ValueArrays& main = core::valueStore().mainForm;
  main.clear();
  if (example.linkAll)
    for (int i = 0; i <= 60; ++i) main.VD(1, i) = main.VD(2, i) = QStringLiteral("1");
  int step = 0;
  for (const Step& s : example.steps) {
    SCOPED_TRACE(++step);
    setFields(main, s.set);
    GetParam().build->run(main, in);
    for (const QString& expected : s.expected)
      EXPECT_EQ(field(main, expected).toStdString(), expected.mid(7).toStdString()) << expected.left(6).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnResult, testing::ValuesIn(exampleRows()), exampleName);

// The real layer's calculation of the main return: the fields set, the default place, the
// profit the participation form reads and the hand-over record (whole, or its items from
// `recordFrom`), and what the build's layer keeps besides.
struct RecordRow {
  const char* kanton;
  QStringList set;
  const char* place;
  const char* netProfit;
  int recordFrom;  // -1: the whole record
  QStringList record;
  std::function<void()> alsoKept;
};

const RecordRow kRecordRows[] = {
    {.kanton = "NW",
     .set = {"B:N000=95000", "B:N016=90000", "D:A009=Buochs"},
     .place = "Buochs",
     .netProfit = "90000",
     .recordFrom = -1,
     .record = {"90000", "", "95000", "", ""},
     .alsoKept =
         [] {
           // Both profit columns.
           auto& layer = dynamic_cast<canton::nw::NwCantonLayer&>(core::cantonLayer());
           EXPECT_EQ(layer.gGewinnSpalte1, "95000");
           EXPECT_EQ(layer.gGewinnSpalte2, "90000");
         }},
    {.kanton = "SZ",
     .set = {"B:N024=95000", "B:D000=1", "B:D052=1", "D:A016=Einsiedeln", "D:A000=Holdinggesellschaft"},
     .place = "Einsiedeln",
     .netProfit = "95000",
     .recordFrom = 11,
     .record = {"95000"},
     .alsoKept = [] {}},
};

std::string recordName(const testing::TestParamInfo<RecordRow>& info) { return info.param.kanton; }

class MainReturnRecord : public canton_testing::RowBuild<RecordRow> {};

TEST_P(MainReturnRecord, TheMainReturnLeavesItsRecordThePlaceAndTheProfit) {
  const RecordRow& row = GetParam();
  core::ValueArrays& main = core::valueStore().mainForm;
  main.clear();
  setFields(main, row.set);
  core::gTaxForm().Name = QStringLiteral("GH");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(core::runState().gDefaultPlace, QLatin1String(row.place));
  EXPECT_EQ(core::runState().gNetProfit, QLatin1String(row.netProfit));
  const QStringList record = recordItems(core::valueStore().gUebergabeGH);
  EXPECT_EQ(row.recordFrom < 0 ? record : record.mid(row.recordFrom, row.record.size()), row.record);
  row.alsoKept();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnRecord, testing::ValuesIn(kRecordRows), recordName);

}  // namespace
