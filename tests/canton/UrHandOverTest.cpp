// The Uri hand-over writer and parent updates: the participation sheets' record,
// which saves bring which parent up to date (its read, calculation and save, then its record
// through storage), the open page kept across the update, a failing update reported with its
// procedure's name. The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp), the printed schedule heading in
// EveryBuildScheduleHeadingTest.cpp.
#include "tests/canton/HandOverFixture.h"

#include "canton/ur/UrCantonLayer.h"
#include "core/MsgBoxStyle.h"
#include "core/Error.h"
#include "core/FormRows.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/FormHelpers.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::Put;
using canton_testing::rec;

using namespace canton_testing::page_rows;

// The layer with its reads and the participation routine recorded; a read of the group named
// in `failingRead` fails.
class RecordingUri final : public canton::ur::UrCantonLayer {
 public:
  QStringList calls;
  QString failingRead;
  void KantonLesen(const QString& key, const QString& mask) override {
    calls << QStringLiteral("read %1 %2").arg(key, mask);
    if (!failingRead.isEmpty() && key.startsWith(failingRead)) throw core::Error(3021, QStringLiteral("No current record."));
    UrCantonLayer::KantonLesen(key, mask);
  }
  void KalkFormAB() override { calls << QStringLiteral("KalkFormAB on %1").arg(core::VN()(0, 4)); }
};

class UrHandOver : public canton_testing::HandOverFixture {
 protected:
  UrHandOver() : HandOverFixture("UR") {}
  void installLayer() override { layer = &install<RecordingUri>(core::setCantonLayer); }
  void SetUp() override {
    HandOverFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("UR"));
  }
  // Stores page A of a sheet with the values, as a save without calculation and record.
  static void store(const char* code, const char* group, std::initializer_list<std::pair<int, const char*>> numbers) {
    core::valueStore().pages.clear();
    for (const auto& [index, value] : numbers) core::VN()(kA, index) = QLatin1String(value);
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QStringLiteral("A---"), true, true, true, true);
  }
  static QString stored(const char* group, const char* table) {
    return core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QLatin1String(table)).value();
  }
  // The participation sheets of the keys and page A of the list form BL in the catalogue.
  static void registerParents(std::initializer_list<const char*> sheets) {
    for (const char* key : sheets) core::cantonLayer().MakeTaxForms(QLatin1String(key), QString(), 0);
    forms::MakeFormArgs bl;
    bl.DBField = QStringLiteral("BLA ");
    bl.formCode = QStringLiteral("BL");
    bl.pageLetter = QStringLiteral("A");
    bl.pages = QStringLiteral("A---");
    bl.AnzVA = bl.AnzVN = bl.AnzVR = bl.AnzVD = 10;
    forms::MakeForm(bl);
  }
  RecordingUri* layer = nullptr;
};

QStringList repeated(const QString& item, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << item;
  return out;
}

TEST_F(UrHandOver, TheParticipationSheetsRecord) {
  const std::vector<canton_testing::WriterCase> cases = {
      {"AB", "AB3", {}, rec(repeated(QString(), 7)), QString()},
      {"AB", "AB3",
       {{'N', kA, 4, "0"}, {'N', kA, 9, ""}, {'N', kA, 14, "0"}, {'N', kA, 19, "0.4"}, {'N', kA, 24, "x"}},
       rec(repeated(QString(), 7)), QString()},
      {"AB", "ABA",
       {{'N', kA, 35, "500000"},
        {'N', kA, 36, "800000"},
        {'R', kA, 0, "9500"},
        {'R', kA, 3, "3.167"},
        {'R', kA, 4, "1.188"},
        {'R', kA, 2, "9500"},
        {'N', kA, 4, "150000.60"},
        {'N', kA, 9, "1000.40"},
        {'N', kA, 14, "-200"},
        {'N', kA, 19, "abc"},
        {'N', kA, 24, "50"},
        {'N', kA, 29, "999"},
        {'R', kA, 1, "not handed"}},
       rec({"500000", "800000", "9500", "3.167", "1.188", "9500", "150851"}), QString()},
  };
  expectRecords(cases);
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Which saved form brings which parent up to date: the parent's read, its calculation and the
// save of its page A alone with its record; the open page's arrays, record and current sheet
// are as they were once the update has run.
TEST_F(UrHandOver, WhichSavesBringWhichParentUpToDate) {
  registerParents({"ABA ABA"});
  struct Case {
    const char* code;
    const char* group;
    QStringList layerCalls;
    QStringList federalCalls;
    const char* saved;  // the parent whose page A is stored again; none: nothing is stored
  };
  const Case cases[] = {
      {"LA", "L03", {"read BLA BL A---"}, {"ReadFederalForm(BL)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"}, "BLA"},
      {"AB", "AB3 ", {"read ABA AB A----", "KalkFormAB on 150000"}, {}, "ABA"},
      {"AB", "AB9", {"read ABA AB A----", "KalkFormAB on 150000"}, {}, "ABA"},
      {"AB", "ABA ", {}, {}, nullptr},
      {"GH", "GHS", {}, {}, nullptr},
      {"BL", "BLA", {}, {}, nullptr},
      {"AA", "AA1", {}, {}, nullptr},
      {"NG", "N03", {}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.group);
    store("AB", "ABA", {{4, "150000"}});
    const QString abaBefore = stored("ABA", "FORMULARE");
    const QString blaBefore = stored("BLA", "FORMULARE");
    fresh();
    core::VN()(kA, 7) = QStringLiteral("open page");
    core::valueStore().gUebergabePages.at(0) = QStringLiteral("open record");
    core::gTaxForm().curDBField = QStringLiteral("AB3");
    layer->calls.clear();
    federal->calls.clear();
    layer->ParentFormUpdate(QLatin1String(c.code), QLatin1String(c.group));
    EXPECT_EQ(layer->calls, c.layerCalls);
    EXPECT_EQ(federal->calls.filter(QStringLiteral("Form(")), c.federalCalls);
    const QString saved = QLatin1String(c.saved ? c.saved : "");
    EXPECT_EQ(stored("ABA", "FORMULARE") != abaBefore, saved == QLatin1String("ABA"));
    EXPECT_EQ(stored("BLA", "FORMULARE") != blaBefore, saved == QLatin1String("BLA"));
    EXPECT_EQ(core::ReadRecForm(QStringLiteral("B"), QStringLiteral("ABA"), QStringLiteral("FORMULARE")).value(), QString())
        << "page B is not saved";
    EXPECT_EQ(core::VN()(kA, 7), "open page");
    EXPECT_EQ(record(kA), "open record");
    EXPECT_EQ(core::gTaxForm().curDBField, "AB3");
    EXPECT_TRUE(dialogs().msgBoxes.empty());
  }
}

// Saving a later participation sheet reads the first one, runs the participation routine on it
// and stores it again with its record; saving the first sheet touches no other sheet. Saving a
// salary sheet recomputes and stores page A of BL.
TEST_F(UrHandOver, TheUpdatesThroughStorage) {
  registerParents({"ABA ABA", "AB3 ABA"});

  store("AB", "ABA", {{4, "150000"}, {35, "500000"}, {36, "800000"}});
  store("AB", "AB3", {{4, "80000"}});
  EXPECT_EQ(stored("ABA", "UEBERGABE"), QString()) << "stored without its record";
  const QString before = stored("ABA", "FORMULARE");

  fresh();
  layer->calls.clear();
  layer->ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("AB3"));
  EXPECT_EQ(layer->calls, (QStringList{"read ABA AB A----", "KalkFormAB on 150000"}));
  EXPECT_EQ(stored("ABA", "UEBERGABE"), rec({"500000", "800000", "", "", "", "", "150000"}));
  EXPECT_NE(stored("ABA", "FORMULARE"), before) << "stored again with the defaults of its reader";

  layer->calls.clear();
  const QString ab3 = stored("AB3", "FORMULARE");
  layer->ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("ABA"));
  EXPECT_TRUE(layer->calls.isEmpty());
  EXPECT_EQ(stored("AB3", "FORMULARE"), ab3);
  EXPECT_EQ(stored("AB3", "UEBERGABE"), QString());

  federal->calls.clear();
  layer->ParentFormUpdate(QStringLiteral("LA"), QStringLiteral("L00"));
  EXPECT_EQ(layer->calls, QStringList{"read BLA BL A---"});
  EXPECT_EQ(federal->calls.filter(QStringLiteral("Form(")),
            (QStringList{"ReadFederalForm(BL)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"}));
  EXPECT_FALSE(stored("BLA", "FORMULARE").isEmpty());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// A failing read shows its description, number and the procedure's name; the first sheet keeps
// what it had stored and the open page its arrays.
TEST_F(UrHandOver, AFailingUpdateIsReportedAndChangesNothing) {
  core::cantonLayer().MakeTaxForms(QStringLiteral("ABA ABA"), QString(), 0);
  store("AB", "ABA", {{4, "150000"}});
  const QString before = stored("ABA", "FORMULARE");
  fresh();
  core::VN()(kA, 4) = QStringLiteral("open page");
  layer->failingRead = QStringLiteral("ABA");
  dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(core::kBtnOK); };
  layer->ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("AB2"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record. 3021 ParentFormUpdate"));
  EXPECT_EQ(stored("ABA", "FORMULARE"), before);
  EXPECT_EQ(core::VN()(kA, 4), "open page");
}

}  // namespace
