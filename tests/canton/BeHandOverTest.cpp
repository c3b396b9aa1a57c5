// The Bern hand-over writers and parent updates: the records of the supplement sheets and of the
// associations' return, the E2 sheet's share of the main return's profit, the empty record of the
// E4 sheets, and the saves that bring WJ and BL up to date.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "canton/be/BeCantonLayer.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::Put;
using canton_testing::rec;

using namespace canton_testing::page_rows;

// The Bern layer with the reads of its parent updates recorded.
class BeHandOver : public canton_testing::RecordingLayerFixture<canton_testing::RecordingReads<canton::be::BeCantonLayer>> {
 protected:
  BeHandOver() : RecordingLayerFixture("BE") {}
};

QStringList repeated(const QString& item, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << item;
  return out;
}

TEST_F(BeHandOver, TheRecordsOfTheForms) {
  std::vector<Put> e2;
  e2.push_back({'R', kA, 55, QStringLiteral("55")});
  e2.push_back({'R', kA, 70, QStringLiteral("70")});
  for (int i = 0; i <= 114; ++i) e2.push_back({'N', kA, i, QStringLiteral("1.4")});  // each rounds to 1
  e2.push_back({'N', kA, 110, QStringLiteral("110")});
  e2.push_back({'R', kA, 27, QStringLiteral("27")});
  e2.push_back({'D', kA, 3, QStringLiteral("0")});
  std::vector<Put> e5;
  for (int i = 0; i <= 120; ++i) e5.push_back({'N', kA, i, QStringLiteral("2")});
  e5.push_back({'N', kA, 110, QStringLiteral("110")});
  for (int i = 0; i <= 64; ++i) e5.push_back({'R', kA, i, QStringLiteral("3")});
  e5.push_back({'D', kA, 3, QStringLiteral("1")});
  const std::vector<canton_testing::WriterCase> cases = {
      // An empty E0 sheet hands over six empty items.
      {"E0", "E04", {}, rec(repeated(QString(), 6)), QString()},
      {"E0", "E00",
       {{'R', kA, 15, " 15 "}, {'R', kA, 16, "16"}, {'R', kA, 17, "17"}, {'R', kA, 18, "18"}, {'R', kA, 19, "19"},
        {'R', kA, 20, "20 "}, {'R', kA, 14, "not handed"}},
       rec({"15", "16", "17", "18", "19", "20"}), QString()},
      {"E1", "EE2",
       {{'R', kA, 11, "11 "}, {'R', kA, 12, "12"}, {'R', kA, 13, "13"}, {'R', kA, 16, " 16"}, {'R', kA, 14, "x"}},
       rec({"11", "12", "13", "16"}), QString()},
      // Without the main return's profit the share is empty.
      {"E2", "E21", e2, rec(QStringList{"55", "70", "4"} + repeated(QStringLiteral("4"), 22) + QStringList{"110", "", "27", "0"}),
       QString()},
      {"E3", "E30",
       {{'R', kA, 6, "6"}, {'R', kA, 7, "7"}, {'R', kA, 8, "8"}, {'N', kA, 0, "0 "}, {'N', kA, 1, "1"}, {'R', kA, 10, "10"},
        {'R', kA, 11, "11"}, {'R', kA, 12, "12"}, {'N', kA, 54, "54"}},
       rec({"7", "8", "6", "0 ", "1", "10", "12", "54", "10", "11"}), QString()},
      {"E4", "E43", {{'A', kA, 3, "x"}, {'N', kA, 0, "5"}}, QString(), QString()},
      {"E5", "E52", e5,
       rec(QStringList{"10", "10", "10"} + repeated(QStringLiteral("10"), 21) +
           QStringList{"110", "12", "15", "10", "10", "15", "1"}),
       QString()},
      {"VJ", "VJS", {{'N', kB, 15, "1200"}, {'N', kC, 11, "5"}, {'R', kC, 1, "7"}},
       rec({"1200", "", "5", "7", "1200"}), QString()},
  };
  expectRecords(cases);
  EXPECT_TRUE(federal->calls.isEmpty());
}

// The share of the E2 sheet in percent of the main return's profit P = B.VR1: what the
// canton's part of the reduction A.VA4 keeps back is added again only for Bern.
TEST_F(BeHandOver, TheShareOfTheAllocationSheet) {
  struct Case {
    const char* why;
    const char* profit;
    const char* reduction;  // A.VR70
    const char* kept;       // A.VA4
    const char* rate;       // A.VR49
    const char* fallback;   // A.VR39
    const char* canton;     // A.VA3
    const char* addition;   // A.VR55
    const char* share;
  };
  const Case cases[] = {
      {"Bern adds its part back", "100000", "0", "10", "60", "", " BE ", "0", "64.000"},
      {"another canton does not", "100000", "0", "10", "60", "", "ZH", "0", "54.000"},
      {"no rate: the other rate", "100000", "", "10", "0", "30", "ZH", "", "27.000"},
      {"the reduction and the addition", "80000", "20000", "", "50", "", "BE", "2000", "40.000"},
      {"no profit", "", "0", "10", "60", "", "BE", "0", ""},
      {"a share of 0", "100000", "0", "", "", "", "ZH", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    core::GHVR()(kB, 1) = QLatin1String(c.profit);
    vr(kA, 70) = QLatin1String(c.reduction);
    va(kA, 4) = QLatin1String(c.kept);
    vr(kA, 49) = QLatin1String(c.rate);
    vr(kA, 39) = QLatin1String(c.fallback);
    va(kA, 3) = QLatin1String(c.canton);
    vr(kA, 55) = QLatin1String(c.addition);
    write("E2", "E20");
    EXPECT_EQ(item(kA, 27), QLatin1String(c.share));
  }
}

// Saving D2 reads WJ, computes it and saves it; saving a salary certificate does the same for
// BL; the Bern forms and the other federal forms change no parent.
TEST_F(BeHandOver, WhichSavesBringWjAndBlUpToDate) {
  canton_testing::makeFormPages("WJ0 ", "WJ", "AB", "AB--", 10);
  canton_testing::makeFormPages("BLA ", "BL", "A", "A---", 10);
  const canton_testing::ParentUpdateCase cases[] = {
      {"D2", "DA2 ", {"read WJ0 WJ AB--"}, {"ReadFederalForm(WJ)", "CalcFederalForm(WJ)", "WriteFederalForm(WJ)"}},
      {"BS", "B00 ", {"read BLA BL A---"}, {"ReadFederalForm(BL)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"}},
      {"GH", "GHS ", {}, {}},
      {"E2", "E20 ", {}, {}},
      {"VJ", "VJS ", {}, {}},
      {"WJ", "WJ0 ", {}, {}},
      {"BL", "BLA ", {}, {}},
  };
  expectParentUpdates(cases);
}

}  // namespace
