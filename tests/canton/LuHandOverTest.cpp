// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton_testing::rec;

// The Lucerne layer whose participations' calculation records its runs and leaves its
// percentage in the computed value the writer hands over.
class RecordingLuzern final : public canton::lu::LuCantonLayer {
 public:
  int abRuns = 0;
  // Stands in for the real calculation. The AB writer puts computed value 23 first in its record,
  // so a stored record beginning with 12.345 proves that this ran before the writing.
  void KalkAB() override {
    ++abRuns;
    core::VR()(0, 23) = QStringLiteral("12.345");
  }
};

// The Lucerne writers, the participations' calculation recorded.
class LuHandOver : public canton_testing::HandOverFixture {
 protected:
  LuHandOver() : HandOverFixture("LU") {}
  void installLayer() override { layer = &canton_testing::install<RecordingLuzern>(core::setCantonLayer); }

  // Points to the installed layer without owning it; it is null until installLayer has run.
  RecordingLuzern* layer = nullptr;
};

// Each case fills the value store, has the layer write one form and compares the whole record,
// empty items included. Record 1 has to stay empty, because these sheets hand over under index 0
// only.
TEST_F(LuHandOver, ThePageARecordOfEachForm) {
  struct Case {
    const char* name;
    const char* code;
    const char* sheet;
    // Runs after fresh(), so it names only the fields that matter to its case.
    std::function<void()> fill;
    QString expected;
  };
  const Case cases[] = {
      {"D2 starts with two empty items", "D2", "DA2", [] { vr(0, 0) = "1"; vr(0, 1) = "2"; vr(0, 2) = "3"; },
       QStringLiteral("ÿÿ1ÿ2ÿ3ÿ")},
      {"an empty AS sheet", "AS", "S04", [] {}, QString(15, QChar(0xFF))},
      {"AS sums of four, the computed item and the last group without index 56", "AS", "S00",
       [] {
         // Each amount is rounded before it is added: four times 1.5 gives 4 x 2 = 8, where
         // rounding the sum would give 6.
         for (int i = 4; i <= 7; ++i) vn(0, i) = "1.5";
         // Together with the 5 in value 11 this makes the 15 in the seventh item.
         vr(0, 8) = "10";
         vr(0, 11) = "5";
         // The large amount would show in the last item if index 56 were counted; only the 7 of
         // index 60 arrives there.
         vn(0, 56) = "999";
         vn(0, 60) = "7";
       },
       rec({"8", "", "", "", "", "", "15", "", "", "", "", "", "", "", "7"})},
      {"VJ with a sign text hands over the negated amount", "VJ", "VJS",
       [] { va(1, 28) = "-"; vn(1, 17) = "12500"; vn(1, 30) = "3"; vn(2, 46) = "-5"; vn(2, 45) = "800.7"; },
       rec({"3", "-12500", "", "800"})},
      {"VJ without a sign text hands over the amount as stored", "VJ", "VJS", [] { vn(1, 17) = "12500"; },
       rec({"", "12500", "", ""})},
      {"KG with a loss hands over an empty profit", "KG", "KGS",
       [] { vn(1, 55) = "-100"; vn(1, 54) = "100000"; vn(2, 64) = "5000000"; vr(2, 5) = "0"; },
       rec({"", "100000", "5000000", ""})},
      {"KL", "KL", "KLS", [] { vr(1, 4) = "400"; vr(2, 12) = "1200"; }, rec({"400", "1200"})},
      {"AB with its two rounded sums", "AB", "AB2",
       [] {
         // The percentages go over with their three decimals, while the sums are whole numbers:
         // 100.5 and 200 give 301, and the 0.4 below adds nothing.
         vr(0, 23) = "12.345"; vr(0, 22) = "8.000"; vr(0, 29) = "4.500"; vn(0, 25) = "10"; vn(0, 26) = "20";
         vn(0, 55) = "100.5"; vn(0, 59) = "200"; vn(0, 20) = "0.4"; vn(0, 24) = "1000";
       },
       rec({"12.345", "8.000", "4.500", "10", "20", "301", "1000"})},
      {"BV", "BV", "BVA", [] { vr(0, 10) = "50000"; vn(0, 45) = "2500"; }, rec({"50000", "2500"})},
  };
  for (const Case& c : cases) {
    // Without this the values of one case would reach the record of the next.
    fresh();
    c.fill();
    write(c.code, c.sheet);
    EXPECT_EQ(record(0), c.expected) << c.name;
    EXPECT_TRUE(record(1).isEmpty()) << c.name;
  }
  // None of these forms may be passed on to the federal writer.
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Saving the supplement AB2 has to bring the main sheet ABA up to date: compute it once, then
// store its hand-over record.
TEST_F(LuHandOver, SavingASupplementComputesAndSavesTheMainSheetOnce) {
  core::TaxForm& main = addPage(QStringLiteral("ABA"), QStringLiteral("AB"), QLatin1Char('A'), QStringLiteral("A---"), false);
  // The counts tell how far each kind of field reaches. They have to cover the indices the AB
  // writer reads, such as VR 29 and VN 59.
  main.AnzVA = 23;
  main.AnzVN = 60;
  main.AnzVR = 30;
  main.AnzVD = 8;
  addPage(QStringLiteral("AB2"), QStringLiteral("AB"), QLatin1Char('A'), QStringLiteral("A---"), false);
  // The supplement is the current form while the update runs, yet the record has to land under
  // ABA.
  core::gTaxForm().curName = QStringLiteral("AB");
  core::gTaxForm().curDBField = QStringLiteral("AB2");
  core::cantonLayer().ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("AB2"));
  EXPECT_EQ(layer->abRuns, 1);
  const auto abaRecord = stored(QStringLiteral("UEBERGABE"), QStringLiteral("A1234"), QStringLiteral("ABA"));
  // The ASSERT guards the dereference in the next line.
  ASSERT_TRUE(abaRecord.has_value());
  EXPECT_TRUE(abaRecord->startsWith(QStringLiteral("12.345") + canton_testing::kItemSep)) << abaRecord->toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // The main sheet itself and other forms update nothing.
  layer->abRuns = 0;
  // Neither the main sheet nor a sheet of another form may start the calculation, otherwise a save
  // of ABA would compute and store it again.
  core::cantonLayer().ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("ABA"));
  for (const char* code : {"GH", "AS", "BV"}) core::cantonLayer().ParentFormUpdate(QLatin1String(code), QStringLiteral("S01"));
  EXPECT_EQ(layer->abRuns, 0);
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
