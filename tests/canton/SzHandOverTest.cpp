// The Schwyz hand-over writers and parent updates: depreciation's four items on page B, the
// association return's six items on page A with the tick as it stands, the sector accounts' result
// on page B and the securities list's totals of both pages; a follow-up securities sheet bringing
// the first one up to date in storage and a salary sheet the list form BL.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "canton/sz/SzCantonLayer.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

using namespace canton_testing::page_rows;

// The layer with its reads and calculations recorded.
class RecordingSchwyz final : public canton_testing::RecordingReads<canton::sz::SzCantonLayer> {
 public:
  void KalkForm(const QString& code) override {
    calls << QStringLiteral("calc %1").arg(code);
    SzCantonLayer::KalkForm(code);
  }
};

class SzHandOver : public canton_testing::RecordingLayerFixture<RecordingSchwyz> {
 protected:
  SzHandOver() : RecordingLayerFixture("SZ") {}
};

TEST_F(SzHandOver, TheRecordsOfTheSchwyzForms) {
  const QString tick(QChar(252));
  expectRecords({
      {"AA", "AAA", {}, QString(), rec({"", "", "", ""})},
      {"AA", "AAA",
       {{'R', 1, 2, "45000"}, {'R', 1, 3, "38000"}, {'R', 1, 6, "12000"}, {'R', 1, 7, "-9000 "}, {'R', 1, 4, "not handed over"},
        {'R', 0, 2, "not handed over"}},
       QString(), rec({"45000", "38000", "12000", "-9000 "})},
      {"VJ", "VJS",
       {{'N', 1, 45, "5200"}, {'N', 1, 44, "4800"}, {'R', 2, 7, "61000"}, {'A', 3, 6, tick}, {'R', 1, 11, "32500"},
        {'R', 2, 5, "70000"}, {'N', 1, 43, "not handed over"}},
       rec({"5200", "4800", "61000", tick, "32500", "70000"}), QString()},
      // An unticked box hands over an empty item in its place.
      {"VJ", "VJS", {{'R', 2, 5, "70000"}}, rec({"", "", "", "", "", "70000"}), QString()},
      {"SR", "SRA", {{'R', 1, 14, "87000"}, {'R', 0, 14, "not handed over"}}, QString(), rec({"87000"})},
      {"SR", "SRA", {}, QString(), rec({""})},
      // Every sheet of the securities list: computed values 0 to 2 of both pages.
      {"WJ", "WJ0",
       {{'R', 0, 0, "185000"}, {'R', 0, 1, "3320"}, {'R', 0, 2, "120"}, {'R', 1, 0, "40000"}, {'R', 1, 1, ""},
        {'R', 1, 2, "1200"}, {'R', 0, 3, "not handed over"}, {'N', 0, 0, "not handed over"}},
       rec({"185000", "3320", "120"}), rec({"40000", "", "1200"})},
      {"WJ", "WJ3", {}, rec({"", "", ""}), rec({"", "", ""})},
  });
  // The writers rebuild only their own pages: an earlier record of another page stays.
  fresh();
  core::valueStore().gUebergabePages.at(0) = QStringLiteral("kept");
  write("SR", "SRA");
  EXPECT_EQ(record(0), "kept");
  EXPECT_TRUE(federal->calls.isEmpty());
}

// The pages of the securities list's first and third sheets and of the list form BL.
void makeSecuritiesAndBl() {
  for (const auto& [group, code] : {std::pair{"WJ0 ", "WJ"}, std::pair{"WJ2 ", "WJ"}, std::pair{"BLA ", "BL"}})
    canton_testing::makeFormPages(group, code, "AB", "AB--", 100);
}

// WJ0 stored with a line on each page and the carry of the follow-up sheets switched on, but, as
// yet, without its records.
void storeFirstSecuritiesSheet() {
  core::resetValueStore();
  core::VN()(kA, 0) = QStringLiteral("185000");
  core::VN()(kB, 2) = QStringLiteral("1200");
  core::VD()(kA, 60) = QStringLiteral("1");
  core::gTaxForm().DBField = QStringLiteral("GHS");
  core::Speichern(false, QStringLiteral("WJ"), QStringLiteral("WJ0"), QStringLiteral("AB--"), false, true, true, true);
  ASSERT_EQ(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ0")), QString());
}

// A saved follow-up sheet of the securities list reads the first sheet, computes it and saves it
// with its records; the first sheet's own save, the other Schwyz forms and the federal forms
// other than the salary sheets change no parent; a salary sheet brings BL up to date.
TEST_F(SzHandOver, WhichSavesBringTheFirstSecuritiesSheetAndBlUpToDate) {
  makeSecuritiesAndBl();
  storeFirstSecuritiesSheet();

  const canton_testing::ParentUpdateCase cases[] = {
      {"WJ", "WJ0", {}, {}},
      {"WJ", "WJ2", {"read WJ0 WJ AB--", "calc WJ"}, {}},
      {"BS", "BS3", {"read BLA BL AB--"}, {"ReadFederalForm(BL)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"}},
      {"GH", "GHS", {}, {}},
      {"AA", "AAA", {}, {}},
      {"SJ", "SJ1", {}, {}},
      {"BL", "BLA", {}, {}},
  };
  expectParentUpdates(std::span(cases).first(1));
  EXPECT_EQ(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ0")), QString()) << "the first sheet's own save reloads nothing";
  expectParentUpdates(std::span(cases).subspan(1));
  // The first sheet's records were rewritten from its stored lines.
  EXPECT_EQ(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ0")), rec({"185000", "", ""}));
  EXPECT_EQ(core::Ueb_Read_FromForm(kB, QStringLiteral("WJ0")), rec({"", "", "1200"}));
}

// A follow-up sheet saved through the real save path with three lines: its calculation totals
// them, its record carries the total, and the first sheet's totals include it at once.
TEST_F(SzHandOver, ASavedFollowUpSheetsLinesReachTheFirstSheetsTotals) {
  makeSecuritiesAndBl();
  storeFirstSecuritiesSheet();
  fresh();
  core::TaxForm& open = core::gTaxForm();
  open.DBField = QStringLiteral("WJ2");
  open.curDBField = QStringLiteral("WJ2");
  open.Name = QStringLiteral("WJ");
  vn(kA, 0) = QStringLiteral("1000");
  vn(kA, 3) = QStringLiteral("2000");
  vn(kA, 6) = QStringLiteral("3000");
  core::Speichern(false, QStringLiteral("WJ"), QStringLiteral("WJ2"), QStringLiteral("AB--"), false, true, false, false);
  EXPECT_EQ(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ2")), rec({"6000", "", ""}));
  layer->ParentFormUpdate(QStringLiteral("WJ"), QStringLiteral("WJ2"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ0")), rec({"191000", "", ""}));
  EXPECT_EQ(core::Ueb_Read_FromForm(kB, QStringLiteral("WJ0")), rec({"", "", "1200"}));
}

}  // namespace
