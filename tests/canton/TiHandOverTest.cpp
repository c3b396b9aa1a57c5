// The Ticino hand-over writers and the parent-form update: the records of every form with a writer,
// the register number written back from the three returns, the loss offset of Allegato 8 written as
// plain numbers, and which saves bring Allegato 5 or the first sheet of Allegato 6 or 8 up to date.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Error.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::Put;
using canton_testing::rec;
using canton_testing::RecordingFederalForms;

// The layer with its reads, parent updates and the first sheets' calculations recorded.
class RecordingTicino final : public canton::ti::TiCantonLayer {
 public:
  QStringList calls;
  void KantonLesen(const QString& key, const QString& mask) override {
    calls << QStringLiteral("read %1 %2").arg(key, mask);
    TiCantonLayer::KantonLesen(key, mask);
  }
  void ParentFormUpdate(const QString& code, const QString& group) override {
    calls << QStringLiteral("parent %1 %2").arg(code, group);
    TiCantonLayer::ParentFormUpdate(code, group);
  }
  void KalkFormBL() override { calls << QStringLiteral("KalkFormBL"); }
  void KalkFormB2() override { calls << QStringLiteral("KalkFormB2"); }
  void KalkFormSA() override { calls << QStringLiteral("KalkFormSA"); }
};

class TiHandOver : public canton_testing::HandOverFixture {
 protected:
  TiHandOver() : HandOverFixture("TI") {}
  void installLayer() override { layer = &install<RecordingTicino>(core::setCantonLayer); }
  void SetUp() override {
    HandOverFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("TI"));
  }

  RecordingTicino* layer = nullptr;
};

TEST_F(TiHandOver, TheRecordsOfTheForms) {
  expectRecords({
      // Modulo B: seven items, three of them always empty.
      {"GM", "GMS", {}, rec({"", "", "", "", "", "", ""}), {}},
      {"GM", "GMS", {{'N', 1, 25, " 250 "}, {'N', 3, 20, "5"}, {'R', 1, 5, " 300"}, {'R', 2, 4, "400 "}},
       rec({"", "250", "", "5", "300", "", "400"}), {}},
      {"VJ", "VJS", {{'N', 1, 43, "1"}, {'N', 1, 44, "2"}, {'R', 2, 6, "3"}}, rec({"1", "2", "3"}), {}},
      // Allegato 2: each block's two columns summed over its five lines, each value rounded.
      {"WJ", "WJV",
       {{'R', 0, 0, "11"}, {'R', 0, 2, "13"}, {'N', 1, 0, "10.4"}, {'N', 1, 3, "5"}, {'N', 1, 12, "1"}, {'N', 1, 2, "7"},
        {'N', 1, 14, "3"}, {'N', 1, 1, "999"}, {'N', 1, 45, "100"}, {'N', 1, 59, "-100.5"}},
       rec({"11", "", "13"}), rec({"16", "10", "", "", "", "", "100", "-101"})},
      // Allegato 6 and 7: the line values of column 11 in steps of 13.
      {"B2", "B03",
       {{'R', 0, 3, "12"}, {'R', 0, 5, "7"}, {'N', 0, 11, "100"}, {'N', 0, 24, "-50"}, {'N', 0, 63, "0.5"}, {'N', 0, 12, "9"},
        {'N', 0, 65, "8"}, {'N', 0, 66, "9"}, {'R', 1, 0, "4000"}},
       rec({"12", "7", "51", "8", "9"}), rec({"4000"})},
      // Allegato 3: the positive lines, the amounts of the negative ones, the reserves; Allegato 4
      // the same over its three provisions.
      {"AM", "A02", {{'R', 0, 4, "100"}, {'R', 0, 9, "-40"}}, rec({"100", "40", ""}), rec({"", "", "", "", ""})},
      {"AM", "A00",
       {{'R', 0, 14, "20.5"}, {'R', 0, 24, "-0.5"}, {'R', 0, 25, "10.5"}, {'R', 0, 29, "-1"}, {'R', 1, 0, "30"},
        {'R', 1, 5, "-20.5"}, {'R', 1, 8, "5"}, {'N', 1, 4, "6"}, {'R', 1, 4, "7"}, {'R', 1, 7, "8"}},
       rec({"21", "1", "10"}), rec({"35", "21", "6", "7", "8"})},
  });
}

// Allegato 8 on every sheet: page A 31 items, page B 40; the loss offset of the four columns as
// plain numbers, a non-negative one behind a blank.
TEST_F(TiHandOver, TheRecordsOfAllegato8) {
  struct Case {
    std::vector<Put> values;
    std::vector<std::pair<int, const char*>> pageA;
    std::vector<std::pair<int, const char*>> pageB;
  };
  const Case cases[] = {
      {{}, {{1, ""}, {31, ""}}, {{38, " 0"}, {39, " 0"}, {40, ""}}},
      {{{'N', 0, 57, "57"}, {'N', 0, 61, "61"}, {'A', 0, 46, "TI"}, {'A', 0, 55, "ZH"}, {'N', 0, 0, "1"}, {'N', 0, 3, "2.5"},
        {'N', 0, 19, "4"}, {'N', 0, 35, "6"}, {'N', 0, 64, "100"}, {'N', 0, 48, "30"}, {'R', 0, 6, "1.25"}, {'R', 0, 9, "2.5"},
        {'R', 0, 24, "0.1"}, {'N', 0, 20, "-3"}},
       {{1, "57"}, {4, "61"}, {5, "TI"}, {14, "ZH"}, {15, "4"}, {19, "4"}, {20, "6"}, {23, "100"}, {25, "3.75"}, {28, "0.1"},
        {29, "30"}, {30, "-3"}, {31, "70"}},
       {}},
      {{{'N', 1, 106, "106"}, {'N', 1, 74, "74"}, {'A', 1, 4, "a4"}, {'A', 1, 11, "a11"}, {'N', 1, 1, "1"}, {'N', 1, 4, "4"},
        {'N', 1, 69, "69"}, {'N', 1, 70, "70"}, {'N', 1, 75, "75"}, {'R', 1, 11, "0.5"}, {'R', 1, 14, "0.25"},
        {'N', 1, 77, "50"}, {'N', 1, 78, "-20"}, {'N', 1, 79, "10"}, {'N', 1, 84, "-10"}, {'N', 1, 80, "-5"},
        {'N', 1, 105, "3"}, {'R', 1, 32, "100"}, {'R', 1, 33, "40"}},
       {},
       {{1, "106"}, {2, "74"}, {3, "a4"}, {10, "a11"}, {11, "5"}, {24, "69"}, {25, "70"}, {28, "75"}, {29, "0.75"},
        {32, "35"}, {33, "-10"}, {37, "3"}, {38, " 50"}, {39, "-25"}, {40, "60"}}},
  };
  for (const Case& c : cases) {
    fresh();
    for (const Put& put : c.values) {
      core::ValueArray& array = put.kind == 'A' ? core::VA() : put.kind == 'N' ? core::VN() : core::VR();
      array(put.page, put.index) = put.value;
    }
    write("SA", "SA4");
    EXPECT_EQ(items(0).size(), 31);
    EXPECT_EQ(items(1).size(), 40);
    for (const auto& [n, wanted] : c.pageA) EXPECT_EQ(item(0, n), QLatin1String(wanted)) << "page A item " << n;
    for (const auto& [n, wanted] : c.pageB) EXPECT_EQ(item(1, n), QLatin1String(wanted)) << "page B item " << n;
  }
}

// The three returns write their register number into the master data; the main return builds
// no record of its own (its calculation does), and a writer leaves the records it does not name.
TEST_F(TiHandOver, TheReturnsWriteTheRegisterNumberBack) {
  core::gFelder().Add(QStringLiteral("PID"), QStringLiteral("1"));
  const std::tuple<const char*, const char*, bool> cases[] = {{"GH", "GHS", true}, {"GM", "GMS", false}, {"VJ", "VJS", false}};
  for (const auto& [code, sheet, mainArrays] : cases) {
    SCOPED_TRACE(code);
    fresh();
    auto& records = core::valueStore().gUebergabePages;
    records = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    (mainArrays ? core::GHVA() : core::VA())(0, 11) = QStringLiteral("937-") + QLatin1String(code);
    write(code, sheet);
    EXPECT_EQ(core::gFelder().Item(QStringLiteral("PID")).Wert, core::Variant(QStringLiteral("937-") + QLatin1String(code)));
    EXPECT_EQ(record(1), "b");
    EXPECT_EQ(record(3), "d");
    EXPECT_EQ(record(0) == QLatin1String("a"), mainArrays);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

class TiParentUpdate : public TiHandOver {
 protected:
  void SetUp() override {
    TiHandOver::SetUp();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    for (const char* key : {"BLA BLA", "BLA BLB", "L00 LAA", "L01 LAA", "L02 LAA", "B00 B2A", "B04 B2A", "SA0 SAA", "SA2 SAA"})
      layer->MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    core::gProjekt().FB = false;
    TiHandOver::TearDown();
  }
  static bool stored(const char* group) {
    return core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QStringLiteral("ZUSTAND"))->startsWith("E ");
  }
};

// A salary certificate brings Allegato 5 up to date and a later sheet of Allegato 6 or 8 the
// first one: read, computed and saved without a further update; the first sheets and the other
// forms leave them alone.
TEST_F(TiParentUpdate, WhichSavesBringTheirParentUpToDate) {
  struct Case {
    const char* code;
    const char* group;
    QStringList calls;
  };
  const Case cases[] = {
      {"LA", "L02", {"read BLA BL A---", "KalkFormBL"}}, {"B2", "B04", {"read B00 B2 A---", "KalkFormB2"}},
      {"B2", "B00", {}},  {"SA", "SA2", {"read SA0 SA AB--", "KalkFormSA"}}, {"SA", "SA0", {}}, {"SA", "SA0 ", {}},
      {"GH", "GHS", {}},  {"BL", "BLA", {}},  {"WJ", "WJV", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.group);
    layer->calls.clear();
    layer->TiCantonLayer::ParentFormUpdate(QLatin1String(c.code), QLatin1String(c.group));
    EXPECT_EQ(layer->calls, c.calls);
  }
  // The parents are stored with their state, though none was ever opened; Allegato 5's through
  // the federal writer.
  for (const char* group : {"BLA", "B00", "SA0"}) EXPECT_TRUE(stored(group)) << group;
  EXPECT_EQ(federal->calls, QStringList{"WriteFederalForm(BL)"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Saving a later sheet while a page of another form is open saves the first sheet with its
// record; saving the first sheet itself starts nothing.
TEST_F(TiParentUpdate, ASaveOfALaterSheetSavesTheFirstOne) {
  core::gProjekt().FB = true;
  core::gTaxForm().Name = QStringLiteral("GH");
  core::VR()(0, 3) = QStringLiteral("15");
  core::Speichern(false, QStringLiteral("B2"), QStringLiteral("B04"), QStringLiteral("AB--"), false, false, false, true);
  EXPECT_EQ(layer->calls, (QStringList{"parent B2 B04", "read B00 B2 A---", "KalkFormB2"}));
  EXPECT_TRUE(stored("B00"));
  EXPECT_TRUE(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("B00"), QStringLiteral("UEBERGABE")).ok());
  EXPECT_EQ(core::VR()(0, 3), "15") << "the open sheet's values come back";

  layer->calls.clear();
  core::Speichern(false, QStringLiteral("B2"), QStringLiteral("B00"), QStringLiteral("AB--"), false, false, false, true);
  core::Speichern(false, QStringLiteral("SA"), QStringLiteral("SA0"), QStringLiteral("AB--"), false, false, false, true);
  EXPECT_EQ(layer->calls, (QStringList{"parent B2 B00", "parent SA SA0"}));

  layer->calls.clear();
  core::Speichern(false, QStringLiteral("LA"), QStringLiteral("L01"), QStringLiteral("A---"), false, false, false, true);
  EXPECT_EQ(layer->calls, (QStringList{"parent LA L01", "read BLA BL A---", "KalkFormBL"}));
  EXPECT_TRUE(stored("BLA"));
}

// Allegato 5 hands nothing over: a record an earlier save left for it is emptied when a salary
// certificate's save brings it up to date, so no reader goes on taking the old values.
TEST_F(TiParentUpdate, AnEmptiedRecordOfAllegato5ReplacesTheStoredOne) {
  std::int32_t id = 0;
  ASSERT_FALSE(core::SaveRecForm(QStringLiteral("A"), QStringLiteral("UEBERGABE"), core::fnEnDeCr(QStringLiteral("1200ÿ")),
                                 QStringLiteral("BLA"), id));
  core::setCachedUebergabe(QStringLiteral("BLA"), QStringLiteral("A"), QStringLiteral("1200ÿ"));
  core::gProjekt().FB = true;
  core::gTaxForm().Name = QStringLiteral("GH");
  core::Speichern(false, QStringLiteral("LA"), QStringLiteral("L01"), QStringLiteral("A---"), false, false, false, true);
  EXPECT_EQ(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("BLA"), QStringLiteral("UEBERGABE")).value(), "");
  EXPECT_EQ(core::POD(QStringLiteral("BLA"), 0, 1), "");
}

}  // namespace
