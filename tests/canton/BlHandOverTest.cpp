// The Basel-Landschaft hand-over writers and the parent-form update: the records of every sheet,
// the tax allocation's split into Basel-Landschaft and the other columns, and which saves bring EB
// 12 or the first EB 08 sheet up to date.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/CataloguePages.h"
#include "tests/canton/HandOverFixture.h"

#include "core/Error.h"
#include "core/FormRows.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

// The layer with its reads and the EB 08 calculation recorded; `failingRead` makes a read fail
// once it has loaded the form.
class RecordingBaselLand final : public canton_testing::RecordingReads<canton::bl::BlCantonLayer> {
 public:
  bool failingRead = false;
  void KantonLesen(const QString& key, const QString& mask) override {
    RecordingReads::KantonLesen(key, mask);
    if (failingRead) throw core::Error(5, QStringLiteral("Lesefehler"));
  }
  void KalkFormBE() override { calls << QStringLiteral("KalkFormBE"); }
};

class BlHandOver : public canton_testing::RecordingLayerFixture<RecordingBaselLand> {
 protected:
  BlHandOver() : RecordingLayerFixture("BL") {}
};

TEST_F(BlHandOver, TheRecordsOfTheSheets) {
  expectRecords({
      {"E1", "E10", {{'R', 0, 24, "500"}, {'R', 0, 25, "-30"}}, rec({"500", ""}), {}},
      {"V1", "V12", {{'R', 0, 24, "500"}, {'R', 0, 25, "1200.60"}}, rec({"500", "1200"}), {}},
      {"E1", "E11", {{'R', 0, 24, "-80"}}, rec({"-80", ""}), {}},
      {"E2", "E20", {{'R', 0, 0, "7"}, {'R', 0, 1, "5"}}, rec({"7", "5"}), {}},
      {"V2", "V20", {{'R', 0, 1, "5"}}, rec({"", "5"}), {}},
      // N017 and N018 are each rounded before the difference: 101 − 20.
      {"E4", "E40", {{'R', 0, 8, " 80 "}, {'N', 0, 17, "100.50"}, {'N', 0, 18, "20.40"}}, rec({"80", "81"}), {}},
      {"V4", "V40", {{'N', 0, 17, "30"}, {'N', 0, 18, "30"}}, rec({"", ""}), {}},
      {"E6", "E6A", {{'R', 1, 4, " 12 "}, {'N', 0, 5, "5 "}, {'R', 1, 15, "15"}, {'N', 0, 12, " 3"}}, rec({"12", "5"}),
       rec({"15", "3"})},
      {"WJ", "WJ2",
       {{'R', 0, 3, "3"}, {'R', 0, 4, "4"}, {'R', 0, 5, "5"}, {'R', 1, 6, "16"}, {'R', 1, 7, "17"}, {'R', 1, 8, "18"}},
       rec({"3", "4", "5", "16", "17", "18"}), {}},
      {"VJ", "VJA", {{'N', 1, 31, "31"}, {'N', 1, 15, "15"}, {'N', 2, 14, "14"}, {'R', 2, 1, "21"}, {'R', 1, 9, "19"}},
       rec({"31", "15", "14", "", "31", "21", "19"}), {}},
      {"BE", "BE1", {{'R', 1, 11, "11"}, {'R', 1, 13, "13"}, {'N', 0, 0, "100"}, {'N', 0, 1, "101"}, {'R', 0, 6, "6"}},
       rec({"11", "13", "100", "101", "6"}), {}},
      {"SR", "SRA", {{'R', 0, 35, "35000"}}, rec({"35000"}), {}},
  });
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Columns 0 to 3 of a sheet by their trimmed codes: the capital and profit items leave out the
// columns abroad only; every line splits into the Basel-Landschaft columns and the others.
TEST_F(BlHandOver, TheTaxAllocationSplitsItsLinesIntoBaselLandschaftAndTheOtherColumns) {
  va(0, 8) = QStringLiteral(" BL ");
  va(0, 9) = QStringLiteral("ZH");
  va(0, 10) = QStringLiteral("AU ");
  va(0, 11) = QString();
  for (int c = 0; c < 4; ++c) {
    vr(0, 76 + c) = QString::number(100 * (c + 1));
    vn(1, 92 + c) = QString::number(10 * (c + 1));
    vn(0, 6 + c) = QString::number(c + 1);
    vn(0, 66 + c) = QString::number(1000 * (c + 1));
    vr(0, 56 + c) = QString::number(5 + c);
    vn(1, c) = QString::number(c + 1);
  }
  vr(1, 54) = QStringLiteral(" 54 ");
  vr(0, 47) = QStringLiteral("47 ");
  vn(0, 70) = QStringLiteral("70");
  vn(1, 97) = QStringLiteral("97");
  va(1, 32) = QStringLiteral("ü");
  vn(1, 98) = QStringLiteral("98");
  vn(1, 96) = QStringLiteral("96");
  write("SA", "SA1");
  const QStringList a = items(0);
  ASSERT_EQ(a.size(), 45);
  EXPECT_EQ(a.mid(0, 5), (QStringList{"1", "54", "47", "70", "700"}));
  EXPECT_EQ(a.mid(5, 2), (QStringList{"1", "9"}));
  for (int k = 1; k < 15; ++k) EXPECT_EQ(a.mid(5 + 2 * k, 2), (QStringList{"", ""})) << "line " << k;
  EXPECT_EQ(a.mid(35, 2), (QStringList{"1000", "9000"}));
  EXPECT_EQ(a.mid(37), (QStringList{"5", "1", "70", "97", "ü", "", "98", "96"}));
  const QStringList b = items(1);
  ASSERT_EQ(b.size(), 48);
  EXPECT_EQ(b.mid(0, 2), (QStringList{"1", "9"}));
  EXPECT_EQ(b.mid(46, 2), (QStringList{"10", "90"}));

  // No column of Basel-Landschaft: its sums and the marker stay empty, the marker of the
  // sheet is still "1".
  va(0, 8) = QStringLiteral("SO");
  write("SA", "SA1");
  const QStringList without = items(0);
  EXPECT_EQ(without.at(0), "1");
  EXPECT_EQ(without.mid(5, 2), (QStringList{"", "10"}));
  EXPECT_EQ(without.at(37), "");
  EXPECT_EQ(without.at(38), "");
  EXPECT_EQ(items(1).mid(0, 2), (QStringList{"", "10"}));
}

class BlParentUpdate : public BlHandOver {
 protected:
  void SetUp() override {
    BlHandOver::SetUp();
    federal = &canton_testing::registerCataloguePages({"BLA BLA", "BLA BLB", "BE0 BEA"}, "x", true);
  }
};

// A salary certificate brings EB 12 up to date and a later EB 08 sheet the first one: read,
// computed and saved without a further update; the first EB 08 sheet and the other forms
// leave them alone.
TEST_F(BlParentUpdate, WhichSavesBringTheirParentUpToDate) {
  const canton_testing::ParentUpdateCase cases[] = {
      {"LA", "L03", {"read BLA BL AB--"}, {"CalcFederalForm(BL)", "WriteFederalForm(BL)"}},
      {"BE", "BE2", {"read BE0 BE AB--", "KalkFormBE"}, {}},
      {"BE", "BE0", {}, {}},
      {"BE", "BE0 ", {}, {}},
      {"BS", "BS0", {}, {}},
      {"GH", "GHS", {}, {}},
      {"BL", "BLA", {}, {}},
  };
  expectParentUpdates(cases);
  // Both parents are stored with their state, though neither was ever opened.
  for (const char* group : {"BLA", "BE0"})
    EXPECT_TRUE(core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QStringLiteral("ZUSTAND"))->startsWith("E ")) << group;
}

// A failing read is reported with the procedure's name, the open page's values come back and
// the parent keeps what it had stored.
TEST_F(BlParentUpdate, AFailingReadIsReportedAndTheOpenPageComesBack) {
  vn(0, 5) = QStringLiteral("4711");
  dialogs().msgBoxAnswers = {1};
  layer->failingRead = true;
  layer->ParentFormUpdate(QStringLiteral("BE"), QStringLiteral("BE3"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Lesefehler 5 ParentFormUpdate"));
  EXPECT_EQ(vn(0, 5), "4711");
  EXPECT_EQ(layer->calls, QStringList{"read BE0 BE AB--"});
  EXPECT_FALSE(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("BE0"), QStringLiteral("ZUSTAND"))->startsWith("E "));
}

}  // namespace
