// The main returns of the builds, one row of values per build: the dispatcher sends each code
// to its routine or the federal calculation, shows a routine's error once and refreshes the
// page as the build does; an amount beyond the range names its field and leaves the main
// return as it was; and the loss table, the profits of page B and the capital of page C of the
// builds that share one layout of the main return.
#include "AppenzellReturnStates.h"
#include "DispatcherFixture.h"
#include "SheetInputsFixture.h"

#include "canton/ai/AiMainReturn.h"
#include "canton/ar/ArMainReturn.h"
#include "canton/gl/GlMainReturn.h"
#include "canton/nw/NwMainReturn.h"
#include "canton/sz/SzMainReturn.h"
#include "canton/tg/TgMainReturn.h"
#include "canton/ur/UrMainReturn.h"
#include "canton/vs/VsMainReturn.h"
#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/canton/Builds.h"
#include "tests/canton/MainReturnFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using canton_testing::RecordingLayer;
using canton_testing::RoutineCalls;

using namespace canton_testing::page_rows;

// Works for every row type with a kanton member. GoogleTest needs distinct names within a suite,
// so each table may hold one row per canton.
template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
  return info.param.kanton;
}

// The dispatcher.

class RecordingInnerrhoden final : public RecordingLayer<canton::ai::AiCantonLayer> {
 public:
  // An overridden routine computes nothing: it hands its name to run(), and the tests read that
  // name back from the recorder's calls.
  void KalkHauptformular() override { run("KalkHauptformular"); }
};

class RecordingGlarus final : public RecordingLayer<canton::gl::GlCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormSR() override { run("KalkFormSR"); }
};

class RecordingNidwalden final : public RecordingLayer<canton::nw::NwCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
};

// Each routine that the SZ row of the dispatch table names is overridden here. One left out would
// run the real calculation and leave no name in the calls.
class RecordingSchwyz final : public RecordingLayer<canton::sz::SzCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormAA() override { run("KalkFormAA"); }
  void KalkFormAK() override { run("KalkFormAK"); }
  void KalkFormVJ() override { run("KalkFormVJ"); }
  void KalkFormSJ() override { run("KalkFormSJ"); }
  void KalkFormWJ() override { run("KalkFormWJ"); }
  void KalkFormSR() override { run("KalkFormSR"); }
};

// Two codes may end in one routine: the TG row sends both "ND" and "NS" to KalkFormND.
class RecordingThurgau final : public RecordingLayer<canton::tg::TgCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormGA() override { run("KalkFormGA"); }
  void KalkFormHJ() override { run("KalkFormHJ"); }
  void KalkFormSA() override { run("KalkFormSA"); }
  void KalkFormHV() override { run("KalkFormHV"); }
  void KalkFormAA() override { run("KalkFormAA"); }
  void KalkFormAB() override { run("KalkFormAB"); }
  void KalkFormBV() override { run("KalkFormBV"); }
  void KalkFormND() override { run("KalkFormND"); }
};

class RecordingTicino final : public RecordingLayer<canton::ti::TiCantonLayer> {
 public:
  // Gives this recorder an error text of its own. The error tests compare the box with the layer's
  // message, not with a fixed string, so they hold for this text too.
  RecordingTicino() { message = QStringLiteral("Divisione per zero"); }
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormSA() override { run("KalkFormSA"); }
};

// One build's dispatch table, with one routine picked out to fail in the error tests.
struct DispatchRow {
  const char* kanton;
  std::function<std::unique_ptr<core::CantonLayer>()> recorder;
  const char* openForm;  // the form of the open page, which an empty code stands for
  // The target is written as the recorders log it: a bare routine name, or "CalcFederalForm(..)"
  // with the code the federal side receives.
  std::vector<std::pair<const char*, const char*>> dispatch;  // a code and the routine or federal call it reaches
  // Must reach failingRoutine through the dispatcher. Otherwise no error arises and the error
  // tests find no box.
  const char* failingCode;
  const char* failingRoutine;
};

// The code that reaches the federal side need not be the one asked for: in the TG row "A2" arrives
// as "CalcFederalForm(AB)", although "AB" itself goes to KalkFormAB. The empty code follows
// openForm, so GL with "SR" open gives KalkFormSR.
const DispatchRow kDispatchRows[] = {
    {.kanton = "AI",
     .recorder = canton_testing::makeLayer<RecordingInnerrhoden>,
     .openForm = "GH",
     .dispatch = {{"GH", "KalkHauptformular"}, {"", "KalkHauptformular"}, {"AB", "CalcFederalForm(AB)"},
                  {"VJ", "CalcFederalForm(VJ)"}, {"gh", "CalcFederalForm(gh)"}},
     .failingCode = "GH",
     .failingRoutine = "KalkHauptformular"},
    {.kanton = "GL",
     .recorder = canton_testing::makeLayer<RecordingGlarus>,
     .openForm = "SR",
     .dispatch = {{"GH", "KalkHauptformular"}, {"SR", "KalkFormSR"}, {"", "KalkFormSR"}, {"AB", "CalcFederalForm(AB)"},
                  {"NA", "CalcFederalForm(NA)"}, {"gh", "CalcFederalForm(gh)"}},
     .failingCode = "SR",
     .failingRoutine = "KalkFormSR"},
    {.kanton = "NW",
     .recorder = canton_testing::makeLayer<RecordingNidwalden>,
     .openForm = "GH",
     .dispatch = {{"GH", "KalkHauptformular"}, {"", "KalkHauptformular"}, {"AB", "CalcFederalForm(AB)"},
                  {"gh", "CalcFederalForm(gh)"}},
     .failingCode = "GH",
     .failingRoutine = "KalkHauptformular"},
    {.kanton = "SZ",
     .recorder = canton_testing::makeLayer<RecordingSchwyz>,
     .openForm = "WJ",
     .dispatch = {{"GH", "KalkHauptformular"}, {"AA", "KalkFormAA"}, {"AK", "KalkFormAK"}, {"VJ", "KalkFormVJ"},
                  {"SJ", "KalkFormSJ"}, {"WJ", "KalkFormWJ"}, {"", "KalkFormWJ"}, {"SR", "KalkFormSR"},
                  {"AB", "CalcFederalForm(AB)"}, {"gh", "CalcFederalForm(gh)"}},
     .failingCode = "SR",
     .failingRoutine = "KalkFormSR"},
    {.kanton = "TG",
     .recorder = canton_testing::makeLayer<RecordingThurgau>,
     .openForm = "HV",
     .dispatch = {{"GH", "KalkHauptformular"}, {"GA", "KalkFormGA"}, {"HJ", "KalkFormHJ"}, {"SA", "KalkFormSA"},
                  {"HV", "KalkFormHV"}, {"", "KalkFormHV"}, {"AA", "KalkFormAA"}, {"AB", "KalkFormAB"},
                  {"BV", "KalkFormBV"}, {"ND", "KalkFormND"}, {"NS", "KalkFormND"}, {"A2", "CalcFederalForm(AB)"},
                  {"NA", "CalcFederalForm(NA)"}, {"gh", "CalcFederalForm(gh)"}},
     .failingCode = "AB",
     .failingRoutine = "KalkFormAB"},
    // Codes are compared exactly: "gh" is no main return.
    {.kanton = "TI",
     .recorder = canton_testing::makeLayer<RecordingTicino>,
     .openForm = "SA",
     .dispatch = {{"GH", "KalkHauptformular"}, {"", "KalkFormSA"}, {"gh", "CalcFederalForm(gh)"},
                  {"LA", "CalcFederalForm(LA)"}},
     .failingCode = "GH",
     .failingRoutine = "KalkHauptformular"},
};

// A refresh of the open page that fails.
class FailingRefresh final : public core::CantonServices {
 public:
  // Counted before the throw, so an attempt that fails still counts.
  int refreshes = 0;
  void RefreshOpenPage(bool, bool) override {
    ++refreshes;
    throw core::Error(5, QStringLiteral("Seite nicht geladen"));
  }
};

// The build of the row in its program year 2015, its routines recorded, the federal forms and
// the services recording.
class MainReturnDispatch : public testing_support::CoreFixture, public testing::WithParamInterface<DispatchRow> {
 protected:
  // Sets the project first, then the recorders, then the layer, and last the open form. Each test
  // thus starts with empty page, window and menu state.
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    // Replaces the canton of the project that geneva() returns. The layer itself comes from the
    // row's recorder further down.
    p.setKanton(QLatin1String(GetParam().kanton));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    p.setYear(2015);
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
    federal = &canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    services = &canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
    core::setCantonLayer(GetParam().recorder());
    // The installed layer is reached through its recording side. The cast gives null for a layer
    // that does not record, and the ASSERT then stops the test before the pointer is used.
    layer = dynamic_cast<RoutineCalls*>(&core::cantonLayer());
    ASSERT_NE(layer, nullptr);
    core::gTaxForm().Name = QLatin1String(GetParam().openForm);
  }
  void TearDown() override {
    // The form is global and two of the tests leave its style at 2. Without the reset, later tests
    // in the same process would see no refresh.
    core::gTaxForm().FormStyle = 0;
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
    CoreFixture::TearDown();
  }
  // Empties the logs and the shown boxes between rounds. The failing routine and the form style
  // stay set, so a loop can keep them over several rounds.
  void clear() {
    layer->calls.clear();
    federal->calls.clear();
    services->calls.clear();
    dialogs().systemBoxes.clear();
  }
  // The list is grouped by recorder, first the layer, then the federal forms, then the services.
  // It shows what was called and how often, but not the order in time between recorders.
  QStringList calls() const { return layer->calls + federal->calls + services->calls; }
  // Runs the dispatcher for one code. The flag is handed over as a local copy, so nothing done to
  // it reaches the caller's loop variable.
  static void kalk(const char* code, bool noRedraw) {
    bool flag = noRedraw;
    core::cantonLayer().KantonKalk(false, true, flag, QLatin1String(code));
  }

  // These three point at the recorders installed in SetUp and do not own them.
  canton_testing::RecordingFederalForms* federal = nullptr;
  canton_testing::RecordingServices* services = nullptr;
  RoutineCalls* layer = nullptr;
};

// Runs each code with and without redraw. Comparing the whole list also shows a second routine or
// a federal call beside the expected one.
TEST_P(MainReturnDispatch, EachCodeReachesItsRoutineAndThePageIsRefreshedOnlyWhenAsked) {
  for (const auto& [code, routine] : GetParam().dispatch) {
    for (const bool noRedraw : {true, false}) {
      SCOPED_TRACE(std::string(code) + (noRedraw ? " no redraw" : " redraw"));
      clear();
      kalk(code, noRedraw);
      QStringList expected{QLatin1String(routine)};
      if (!noRedraw) expected << QStringLiteral("RefreshOpenPage(1,0)");
      EXPECT_EQ(calls(), expected);
      EXPECT_TRUE(dialogs().systemBoxes.empty());
    }
  }
  // A page of form style 2 or more is never refreshed.
  core::gTaxForm().FormStyle = 2;
  clear();
  // Asks for a redraw, so the missing refresh can come only from the form style. "GH" reaches
  // KalkHauptformular in each row of the table.
  kalk("GH", false);
  EXPECT_EQ(calls(), QStringList{"KalkHauptformular"});
}

TEST_P(MainReturnDispatch, ARoutinesErrorIsShownOnceAndThePageRefreshedAsTheBuildDoes) {
  const DispatchRow& row = GetParam();
  // What happens after an error without redraw differs between builds, so the expectation is taken
  // from the build's own row.
  const bool refreshesWithoutRedraw = canton_testing::buildRow(row.kanton).errorRefreshesWithoutRedraw;
  // Stays set through all four rounds of style and redraw, as clear() does not touch it.
  layer->failing = QLatin1String(row.failingRoutine);
  for (const int style : {0, 2}) {
    core::gTaxForm().FormStyle = style;
    for (const bool noRedraw : {false, true}) {
      SCOPED_TRACE("style " + std::to_string(style) + (noRedraw ? " no redraw" : " redraw"));
      // Also removes the box of the round before, so the size of 1 below counts this round's error
      // alone.
      clear();
      EXPECT_NO_THROW(kalk(row.failingCode, noRedraw));
      ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
      EXPECT_EQ(dialogs().systemBoxes[0].text, layer->message);
      QStringList expected{QLatin1String(row.failingRoutine)};
      // With style 0 and a redraw the page is refreshed in every build, and without a redraw only
      // where the build's row says so. With style 2 it is not refreshed, whatever the flags say.
      if (style < 2 && (!noRedraw || refreshesWithoutRedraw)) expected << QStringLiteral("RefreshOpenPage(1,0)");
      EXPECT_EQ(calls(), expected);
    }
  }
}

TEST_P(MainReturnDispatch, ARefreshThatFailsAfterTheErrorIsShownTooAndNotRepeated) {
  // Takes the place of the recording services from SetUp. Refreshes are therefore counted on this
  // object, and the test uses neither clear() nor calls().
  auto& refresh = canton_testing::install<FailingRefresh>(core::setCantonServices);
  layer->failing = QLatin1String(GetParam().failingRoutine);
  EXPECT_NO_THROW(kalk(GetParam().failingCode, false));
  // One attempt only: the error of the refresh must not lead to another refresh, which would fail
  // in the same way.
  EXPECT_EQ(refresh.refreshes, 1);
  // The boxes come in the order of the errors, the routine's first and then the refresh's.
  ASSERT_EQ(dialogs().systemBoxes.size(), 2u);
  EXPECT_EQ(dialogs().systemBoxes[0].text, layer->message);
  EXPECT_EQ(dialogs().systemBoxes[1].text, QStringLiteral("Seite nicht geladen"));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnDispatch, testing::ValuesIn(kDispatchRows), rowName<DispatchRow>);

// An amount beyond the range.

using Arrays = core::ValueArrays;
using Run = std::function<void(Arrays&, const canton::SheetInputs&)>;

// Sets the state of the listed fields of a page to "1", which lets the calculation fill them. With
// "0" a field keeps what was typed, as the layout tests check.
void on(Arrays& arrays, int page, std::initializer_list<int> links) {
  for (const int i : links) arrays.VD(page, i) = QStringLiteral("1");
}

// One build's routine with a single amount too large for it. The remaining figures are set by
// prepare, so the calculation has something to work on before it fails.
struct OverflowRow {
  const char* kanton;
  Run run;
  std::function<void(Arrays&)> prepare;  // the figures beside the amount
  // Page letter, array and index in one: "BVN001" is VN of page B, index 1. The same text is
  // expected again in the error's description.
  const char* field;                     // the field that takes it ("BVN001")
  const char* amount;
};

// The UR routine takes a further callback, which the row fills with an empty one. The VS amount is
// written with an exponent, the others as plain digits.
const OverflowRow kOverflowRows[] = {
    {.kanton = "AI",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::ai::KalkHauptformularOn(a, in); },
     .prepare =
         [](Arrays& a) {
           canton_testing::asReadInnerrhoden(a);
           // A text in a field that takes no part in the amount. The comparison of all values
           // would show a change here as well.
           a.VA(kA, 0) = QStringLiteral("before");
         },
     .field = "BVN001",
     .amount = "99999999999999999999999"},
    {.kanton = "GL",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::gl::KalkHauptformularOn(a, in); },
     .prepare = [](Arrays& a) { a.VA(kA, 0) = QStringLiteral("kept"); },
     .field = "BVN000",
     .amount = "99999999999999999999"},
    {.kanton = "NW",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::nw::KalkHauptformularOn(a, in); },
     .prepare =
         [](Arrays& a) {
           a.VD(kB, 16) = QStringLiteral("1");
           a.VN(kB, 1) = QStringLiteral("5000");
         },
     .field = "BVN000",
     .amount = "99999999999999999999"},
    {.kanton = "SZ",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::sz::KalkHauptformularOn(a, in); },
     .prepare =
         [](Arrays& a) {
           // Turns on all states from 0 to 60 on pages B and C, so the routine is free to
           // overwrite those fields and a result written before the error would show.
           for (int i = 0; i <= 60; ++i) {
             a.VD(kB, i) = QStringLiteral("1");
             a.VD(kC, i) = QStringLiteral("1");
           }
           a.VN(kB, 24) = QStringLiteral("300000");
           a.VN(kB, 39) = QStringLiteral("50000");
           a.VN(kC, 12) = QStringLiteral("100000");
           a.VN(kC, 14) = QStringLiteral("400000");
         },
     .field = "BVN030",
     .amount = "99999999999999999999"},
    {.kanton = "TG",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::tg::KalkHauptformularOn(a, in); },
     .prepare =
         [](Arrays& a) {
           a.VN(kB, 0) = QStringLiteral("250000");
           a.VN(kB, 11) = QStringLiteral("20000");
           a.VN(kD, 4) = QStringLiteral("-50000");
           a.VN(kD, 5) = QStringLiteral("20000");
           // With these states on, the calculation may replace fields of pages D and B, which
           // gives the comparison afterwards something to catch.
           on(a, kD, {0, 1, 2, 3, 4, 5, 6, 7, 8});
           on(a, kB, {0, 22});
           for (int i = 23; i <= 41; ++i) a.VD(kB, i) = QStringLiteral("1");
         },
     .field = "BVN005",
     .amount = "99999999999999999999"},
    {.kanton = "UR",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::ur::KalkHauptformularOn(a, in, [](const QString&) {}); },
     .prepare = [](Arrays& a) { a.VA(kA, 0) = QStringLiteral("before"); },
     .field = "BVN001",
     .amount = "99999999999999999999"},
    {.kanton = "VS",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::vs::KalkHauptformularOn(a, in); },
     .prepare =
         [](Arrays& a) {
           // States on all four pages, so that a partial result on any of them would show in the
           // comparison.
           on(a, kA, {1, 2});
           on(a, kB, {23, 25, 26, 27, 28});
           on(a, kC, {1, 4, 6, 11, 12});
           on(a, kD, {7, 8});
           a.VN(kB, 1) = QStringLiteral("1000");
         },
     .field = "BVN009",
     .amount = "1e40"},
};

class MainReturnOverflow : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture>,
                           public testing::WithParamInterface<OverflowRow> {};

// A routine that fails midway must leave none of its results behind: the snapshot taken before the
// run has to match all values after it.
TEST_P(MainReturnOverflow, AnAmountBeyondTheRangeNamesItsFieldAndLeavesTheArraysAsTheyWere) {
  const OverflowRow& row = GetParam();
  row.prepare(arrays());
  // Written after prepare, which may fill or reset the arrays itself.
  canton::FormFields(arrays(), QStringLiteral("GHSGH"))[row.field] = QLatin1String(row.amount);
  // Taken with the large amount already in place, so that amount must also survive the failed run.
  const QStringList before = canton_testing::allValues(arrays());
  try {
    row.run(arrays(), in);
    // Reached only when the routine returns normally. An exception of another type is not caught
    // here and fails the test through GoogleTest.
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), core::errc::kOverflow);
    // For the AI row the full text is "GHSGHBVN001: Overflow": the prefix given to FormFields,
    // then the field.
    EXPECT_EQ(error.description(), QStringLiteral("GHSGH") + QLatin1String(row.field) + QStringLiteral(": Overflow"));
  }
  EXPECT_EQ(canton_testing::allValues(arrays()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnOverflow, testing::ValuesIn(kOverflowRows), rowName<OverflowRow>);

// The builds whose main return shares one layout: the loss table of page D, the profits of
// page B and the capital of page C.

struct LossCase {
  const char* name;
  // A list may be shorter than eight, and the rows it does not reach stay empty. An empty text
  // inside the list is a year without a result.
  QStringList years;    // rows 0 to 7 of the canton column
  // A sum of zero is expected as an empty text, not as "0".
  QStringList results;  // losses, offset, open losses
};

// A loss of page C against the capital, and what it gives; then the equity rows without
// C.N028 (C.R005 and C.R006): the build's floor at C.N011 and C.N027, where it has one.
struct CapitalLoss {
  // Replaces the 20000 that C.N002 holds in the first part of the test. It has to exceed the
  // 150000 of C.R000 to give a loss: 155000 leaves -5000, and 200000 leaves -50000.
  const char* n002;
  // On a loss the first two are empty and the last two hold its amount without sign.
  QStringList n034n018n044n043;
  // The equity rows start from 1000000 and 250000. The loss of 5000 leaves 1245000, and that of
  // 50000 leaves 1200000.
  QStringList r002r005r006;
  // With the 250000 gone, a loss of 5000 would leave 995000, which the AI row expects lifted to
  // 1000000. The AR row expects the plain 950000.
  QStringList r005r006WithoutN028;
};

struct LayoutRow {
  const char* kanton;
  Run run;
  // Brings the arrays to the build's starting state. The tests call it before they set figures,
  // and again after each clear().
  std::function<void(Arrays&)> asRead;
  std::vector<LossCase> losses;
  CapitalLoss capitalLoss;
};

// A loss is offset only by later profits. For -100, 50, -30, 200 the 50 leaves 50 open, the -30
// raises that to 80, and the 200 covers it: losses -130, offset 130, nothing open. For 30, -20 the
// profit comes too early, so the -20 stays open.
const LayoutRow kLayoutRows[] = {
    {.kanton = "AI",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::ai::KalkHauptformularOn(a, in); },
     .asRead = canton_testing::asReadInnerrhoden,
     .losses = {{"losses offset by later profits", {"-100", "50", "-30", "200"}, {"-130", "130", ""}},
                {"only losses", {"-100", "-50"}, {"-150", "", "-150"}},
                {"a profit before any loss", {"30", "-20"}, {"-20", "", "-20"}},
                {"eight years, the last a profit", {"-10", "", "", "", "", "", "", "4"}, {"-10", "4", "-6"}}},
     .capitalLoss = {"155000", {"", "", "5000", "5000"}, {"-5000", "1245000", "1245000"}, {"1000000", "1000000"}}},
    {.kanton = "AR",
     .run = [](Arrays& a, const canton::SheetInputs& in) { canton::ar::KalkHauptformularOn(a, in); },
     .asRead = canton_testing::asReadAusserrhoden,
     .losses = {{"losses then profits", {"-50000", "-20000", "30000", "60000"}, {"-70000", "70000", ""}},
                {"a profit before any loss", {"30000", "-20000"}, {"-20000", "", "-20000"}},
                {"a part offset", {"-50000", "10000", "", "-5000", "20000"}, {"-55000", "30000", "-25000"}},
                {"no losses", {"10000", "20000"}, {"", "", ""}}},
     // No floor: the loss is taken off the equity rows in full.
     .capitalLoss = {"200000", {"", "", "50000", "50000"}, {"-50000", "1200000", "1200000"}, {"950000", "950000"}}},
};

class MainReturnLayout : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture>,
                         public testing::WithParamInterface<LayoutRow> {
 protected:
  void run() { GetParam().run(arrays(), in); }
  void asRead() { GetParam().asRead(arrays()); }
  // Reads several fields of one page as a list, so that one comparison shows them side by side. A
  // kind other than 'A', 'N' or 'R' reads VD.
  QStringList values(char kind, int page, std::initializer_list<int> indices) {
    QStringList out;
    const Arrays& a = arrays();
    const core::ValueArray& values = kind == 'A' ? a.VA : kind == 'N' ? a.VN : kind == 'R' ? a.VR : a.VD;
    for (const int i : indices) out << values(page, i);
    return out;
  }
};

TEST_P(MainReturnLayout, TheLossTableOfEightYearsInBothColumns) {
  for (const LossCase& c : GetParam().losses) {
    SCOPED_TRACE(c.name);
    // Each case starts from cleared arrays. Otherwise the years of a longer list would remain
    // under a shorter one.
    arrays().clear();
    asRead();
    // A profit on page B, so the open losses carried there have something to reduce: 1000 with
    // -150 open gives 850 in B.R007.
    arrays().VN(kB, 1) = QStringLiteral("1000");
    // The years go into D.N009 to D.N016, the canton column. The federal column is not filled by
    // hand.
    for (int i = 0; i < c.years.size(); ++i) arrays().VN(kD, 9 + i) = c.years[i];
    run();
    EXPECT_EQ(values('R', kD, {2}) + values('N', kD, {17}) + values('R', kD, {3}), c.results) << "canton";
    // The federal column follows while each row's state is on.
    EXPECT_EQ(values('R', kD, {0}) + values('N', kD, {8}) + values('R', kD, {1}), c.results) << "federal";
    // The open losses of page D reach page B in both columns, N044 and N045.
    EXPECT_EQ(arrays().VN(kB, 45), c.results[2]);
    EXPECT_EQ(arrays().VN(kB, 44), c.results[2]);
    EXPECT_EQ(arrays().VR(kB, 7), core::FnAdd({QStringLiteral("1000"), c.results[2]}));
  }
  // A federal row that no longer follows keeps its value; a typed offset with its state off stays.
  arrays().clear();
  asRead();
  // States off for the first federal year and the federal offset. Their typed values must stay
  // although the canton column holds other figures.
  arrays().VD(kD, 0) = QStringLiteral("0");
  arrays().VD(kD, 8) = QStringLiteral("0");
  arrays().VN(kD, 0) = QStringLiteral("-10000");
  arrays().VN(kD, 8) = QStringLiteral("4000");
  arrays().VN(kD, 9) = QStringLiteral("-30000");
  run();
  // The federal column adds up its own typed figures: -10000 with 4000 offset leaves -6000 open.
  // The canton column has no profit to offset, so its -30000 stays open in full.
  EXPECT_EQ(values('N', kD, {0, 8}) + values('R', kD, {0, 1, 3}), (QStringList{"-10000", "4000", "-10000", "-6000", "-30000"}));
}

TEST_P(MainReturnLayout, TheProfitsOfPageBInTwoColumnsAndOver360Days) {
  asRead();
  // The federal column follows the canton column except where its state is off; N040 is cleared.
  arrays().VN(kB, 1) = QStringLiteral("450000");
  arrays().VN(kB, 3) = QStringLiteral("15000");
  // Detaches the federal N002 from the canton's N003, so the two columns differ: 10000 against
  // 15000.
  arrays().VD(kB, 2) = QStringLiteral("0");
  arrays().VN(kB, 2) = QStringLiteral("10000");
  arrays().VN(kB, 29) = QStringLiteral("120000");
  arrays().VN(kB, 40) = QStringLiteral("999");
  arrays().VN(kB, 41) = QStringLiteral("5000");
  // An earlier loss on page D, which both columns of page B take off their profit.
  arrays().VN(kD, 9) = QStringLiteral("-40000");
  run();
  EXPECT_EQ(values('N', kB, {0, 2, 28, 40}), (QStringList{"450000", "10000", "120000", ""}));
  // Federal: 450000 + 10000 = 460000, less 120000 is 340000. Canton: 450000 + 15000 = 465000, less
  // 120000 + 5000 is 340000 too. The loss of 40000 then leaves 300000 in each column. The 999
  // typed in N040 has no part in it.
  EXPECT_EQ(values('R', kB, {0, 1, 2, 3, 4, 5, 6, 7}),
            (QStringList{"460000", "465000", "120000", "125000", "340000", "340000", "300000", "300000"}));
  EXPECT_EQ(values('N', kB, {46, 47, 49}), (QStringList{"300000", "300000", "300000"}));

  // The dialog's own amounts; days of 0 and empty become 360 first, then 180 double the profit.
  arrays().VD(kB, 150) = QStringLiteral("0");
  arrays().VD(kB, 151) = QStringLiteral("0");
  arrays().VD(kB, 153) = QStringLiteral("280000");
  arrays().VD(kB, 154) = QStringLiteral("90000");
  for (const char* days : {"", "0"}) {
    // Set again in each round, because the run before has written 360 into the cell.
    arrays().VD(kB, 152) = QLatin1String(days);
    run();
    EXPECT_EQ(arrays().VD(kB, 152), "360") << days;
    EXPECT_EQ(values('N', kB, {46, 47, 49}), (QStringList{"280000", "90000", "90000"})) << days;
  }
  arrays().VD(kB, 152) = QStringLiteral("180");
  run();
  // 90000 x 360 / 180 is 180000. Only N049 is converted to a full year.
  EXPECT_EQ(arrays().VN(kB, 49), "180000");
  EXPECT_EQ(arrays().VN(kB, 40), "");
  // The converted profit keeps its whole francs only: 100'001 x 360 / 270 is 133'334.67.
  arrays().VD(kB, 154) = QStringLiteral("100001");
  arrays().VD(kB, 152) = QStringLiteral("270");
  run();
  EXPECT_EQ(arrays().VN(kB, 49), "133334");

  // Switched off, the fields keep what the user typed.
  for (const int i : {46, 47, 49}) {
    // With the states off, the run must write neither the dialog's amounts nor the converted
    // profit over the typed text.
    arrays().VD(kB, i) = QStringLiteral("0");
    arrays().VN(kB, i) = QStringLiteral("1234");
  }
  run();
  EXPECT_EQ(values('N', kB, {46, 47, 49}), QStringList(3, QStringLiteral("1234")));
}

TEST_P(MainReturnLayout, TheParticipationDeductionComesFromThePageBRecordOfItsForm) {
  asRead();
  // Puts the deduction into the fixture's record items under the key "ABA/1/1", where the
  // routine's inputs find it. No such form has to be opened or calculated.
  items.insert(QStringLiteral("ABA/1/1"), QStringLiteral("12.5"));
  run();
  EXPECT_EQ(values('N', kB, {52, 53}), (QStringList{"12.5", "12.5"}));
  // Switched off, the typed deduction stays, as do the typed profits beside it.
  for (const char* typed : {"3", "1234"}) {
    for (const int i : {46, 47, 49, 53}) {
      arrays().VD(kB, i) = QStringLiteral("0");
      arrays().VN(kB, i) = QLatin1String(typed);
    }
    run();
    EXPECT_EQ(values('N', kB, {46, 47, 49, 53}), QStringList(4, QLatin1String(typed)));
  }
}

TEST_P(MainReturnLayout, TheCapitalOfPageC) {
  asRead();
  // The profit of page B feeds the capital: it appears in C.N001, which the test does not set
  // itself.
  arrays().VN(kB, 1) = QStringLiteral("50000");
  arrays().VN(kC, 0) = QStringLiteral("100000");
  arrays().VN(kC, 2) = QStringLiteral("20000");
  // A leftover value that the run has to clear, as the empty first item below shows.
  arrays().VN(kC, 6) = QStringLiteral("777");
  arrays().VN(kC, 27) = QStringLiteral("1000000");
  arrays().VN(kC, 28) = QStringLiteral("250000");
  run();
  EXPECT_EQ(arrays().VN(kC, 1), "50000");
  EXPECT_EQ(arrays().VA(kC, 0), "2.00");
  // The year's result in N034 is part of the capital.
  EXPECT_EQ(values('N', kC, {6, 34, 18, 44, 43, 11, 12}), (QStringList{"", "130000", "130000", "", "", "1000000", "250000"}));
  // 100000 + 50000 gives 150000, less 20000 leaves 130000. With the equity of 1000000 and 250000
  // that makes 1380000.
  EXPECT_EQ(values('R', kC, {0, 1, 2, 3, 4, 5, 6}),
            (QStringList{"150000", "20000", "130000", "1380000", "1380000", "1380000", "1380000"}));
  EXPECT_EQ(arrays().VN(kC, 45), "1380000");

  // A loss: its magnitude in N044 and N043, which the capital loses.
  const CapitalLoss& loss = GetParam().capitalLoss;
  // Only this amount changes. The fields filled by the run before must follow it, so N034 and N018
  // lose their 130000.
  arrays().VN(kC, 2) = QLatin1String(loss.n002);
  run();
  EXPECT_EQ(values('N', kC, {34, 18, 44, 43}), loss.n034n018n044n043);
  EXPECT_EQ(values('R', kC, {2, 5, 6}), loss.r002r005r006);
  // Takes away the 250000 that kept the equity rows well above 1000000, so that a floor, where the
  // build has one, takes effect.
  arrays().VN(kC, 28).clear();
  run();
  EXPECT_EQ(values('R', kC, {5, 6}), loss.r005r006WithoutN028);

  // The capital dialog's own amount.
  arrays().VD(kC, 150) = QStringLiteral("0");
  arrays().VD(kC, 153) = QStringLiteral("1100000");
  run();
  EXPECT_EQ(arrays().VN(kC, 45), "1100000");
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, MainReturnLayout, testing::ValuesIn(kLayoutRows), rowName<LayoutRow>);

}  // namespace
