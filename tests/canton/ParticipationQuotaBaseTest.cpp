// The participation form's quota on the demo returns of the builds whose main return keeps a
// canton and a federal column: the net participation income is set against the federal taxable
// profit the main return computed, not against the canton's.
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

struct QuotaCase {
  const char* kanton;
  // The main return's two columns as typed over their links (B.VN index, value); none where the
  // demo's own figures differ already.
  std::vector<std::pair<int, const char*>> typed;
};

class ParticipationQuotaBase : public canton_tests::DemoBuildFixture, public testing::WithParamInterface<QuotaCase> {
 protected:
  ParticipationQuotaBase() : DemoBuildFixture(GetParam().kanton) {}
};

TEST_P(ParticipationQuotaBase, TheQuotaIsTakenOnTheFederalProfit) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("ABA ABB");
  core::ValueArrays& main = core::valueStore().mainForm;
  for (const auto& [index, value] : GetParam().typed) {
    main.VD(kB, index) = QStringLiteral("0");
    main.VN(kB, index) = QLatin1String(value);
  }
  core::cantonLayer().KalkHauptformular();

  // Net participation income of 100'000 on the first row, the profit linked.
  core::ValueArrays& ab = core::valueStore().pages;
  ab.VD(kB, 0) = QStringLiteral("1");
  for (const int link : {1, 2, 3, 4}) ab.VD(kB, link) = QStringLiteral("0");
  ab.VN(kB, 41) = QStringLiteral("100000");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, QStringLiteral("AB"));
  EXPECT_EQ(ab.VN(kB, 37), "826656");
  EXPECT_EQ(ab.VR(kB, 3), "12.097") << "100'000 of 826'656; 12.270 would be of the canton's 815'000";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Neuchâtel's demo has 815'000 in the canton column (a separate statement) and 826'656 in the
// federal one; in the two Appenzell builds B.VN46 is federal, B.VN47 the canton's.
INSTANTIATE_TEST_SUITE_P(TwoColumnBuilds, ParticipationQuotaBase,
                         testing::Values(QuotaCase{"NE", {}}, QuotaCase{"AR", {{46, "826656"}, {47, "815000"}}},
                                         QuotaCase{"AI", {{46, "826656"}, {47, "815000"}}}),
                         [](const testing::TestParamInfo<QuotaCase>& info) { return std::string(info.param.kanton); });

}  // namespace
