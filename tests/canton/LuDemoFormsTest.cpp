// The Lucerne demo's association, partnership and company sheets as a user meets them on a
// fresh demo folder: each return opened with the Lucerne build, its pages read and computed
// through the dispatcher, and the records its demo save stored.
#include "canton/lu/LuCantonLayer.h"
#include "clients/Kunde.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tools/demodata/DemoLucerneCorporation.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoLucerneReturn.h"


#include <gtest/gtest.h>

namespace {

// SetUp starts the build anew for each test. The helpers read the shared value store, so
// computed() speaks of the page opened last and needs its openPage before it.
class LuDemoForms : public canton_tests::DemoReturnsFixture {
 protected:
  LuDemoForms() : DemoReturnsFixture("LU") {}
  void SetUp() override {
    DemoReturnsFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test works on a build that
    // did not start.
    ASSERT_EQ(startBuild(), std::nullopt);
  }
  void openReturn(std::int32_t returnId) { ASSERT_NO_FATAL_FAILURE(openAsTheBrowserDoes(returnId)); }
  static QString stored(const char* group) { return record(0, group); }
  // Gives a reference into the live store, not a copy. Compare it at once, since opening another
  // page puts other values there.
  static const QString& computed(int index) { return core::VR()(0, index); }
};

// Looks at both ends of the chain: first the records the demo save stored, then the pages as they
// compute when opened.
TEST_F(LuDemoForms, TheCompanysSheetsFeedItsMainReturn) {
  openReturn(demodata::kReusstalReturn);
  // Participations 36'450 of a profit of 182'550, which holds the hidden equity's 7'550 of interest;
  // the hidden equity's 130'000 in the capital.
  EXPECT_EQ(stored("GHS"), QStringLiteral("19.967ÿ19.967ÿ182500ÿ1330000ÿ182550ÿ15.000ÿ1330000ÿ"));
  // The percentage is 36450 / 182550 = 19.967 %. The main return's record above repeats it in its
  // first two items and takes the 15.000 as its sixth.
  EXPECT_EQ(stored("ABA"), QStringLiteral("19.967ÿ36450ÿ15.000ÿ2000000ÿ40000ÿ29000ÿ450000ÿ"));
  // On this supplement the first three items stay empty: the two percentages and the amount
  // between them stand in the main sheet's record only.
  EXPECT_EQ(stored("AB1"), QStringLiteral("ÿÿÿ2000000ÿ40000ÿ7450ÿ150000ÿ"));
  EXPECT_EQ(stored("BVA"), QStringLiteral("130000ÿ7550ÿ"));
  EXPECT_EQ(stored("S01"), QStringLiteral("30000ÿÿÿÿÿÿ30000ÿ2000ÿÿÿÿÿÿÿÿ"));
  EXPECT_EQ(stored("DA2"), QStringLiteral("ÿÿ14000ÿ4900ÿÿ"));

  openPage("GHS GHB");
  // The main return shows 19.967 split at its point, 19 in a number field and 967 in a text field.
  // The first index 1 is page B.
  EXPECT_EQ(core::GHVN()(1, 24), QStringLiteral("19"));
  EXPECT_EQ(core::GHVA()(1, 12), QStringLiteral("967"));
  openPage("ABA ABA");
  EXPECT_EQ(core::VN()(0, 10), QStringLiteral("60"));
  EXPECT_EQ(core::VN()(0, 55), QStringLiteral("20600"));
  EXPECT_EQ(computed(23), QStringLiteral("19.967"));
  EXPECT_EQ(computed(29), QStringLiteral("15.000"));
  // The first allocation sheet's row totals hold the second sheet's.
  openPage("S00 ASA");
  EXPECT_EQ(computed(1), QStringLiteral("180000"));
  openPage("DVA DVA");
  EXPECT_EQ(computed(28), QStringLiteral("700"));
  EXPECT_EQ(computed(38), QStringLiteral("1279.8"));
  EXPECT_EQ(computed(39), QStringLiteral("500"));
  EXPECT_EQ(computed(40), QStringLiteral("6120"));
  openPage("BCA BCA");
  // The computation page repeats the main return's record: 182500 is the profit of 182550 taken
  // down to the hundred, and the unrounded figure follows it.
  EXPECT_EQ(computed(0), QStringLiteral("182500"));
  EXPECT_EQ(computed(1), QStringLiteral("182550"));
  EXPECT_EQ(computed(2), QStringLiteral("1330000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LuDemoForms, TheAssociationsReturnAndDataSheet) {
  openReturn(demodata::kLuAssociationReturn);
  EXPECT_EQ(stored("VJS"), QStringLiteral("25000ÿ25000ÿ150000ÿ150000ÿ"));
  openPage("VJS VJB");
  // This field is the source of the first item in the association's record, so page and record
  // have to agree.
  EXPECT_EQ(core::VN()(1, 30), QStringLiteral("25000"));
  openPage("BCA BCA");
  EXPECT_EQ(computed(0), QStringLiteral("25000"));
  EXPECT_EQ(computed(2), QStringLiteral("150000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LuDemoForms, TheCorporationsReturnComputesFromItsInputs) {
  openReturn(demodata::kLuCorporationReturn);
  EXPECT_EQ(stored("KGS"), QStringLiteral("100000ÿ100000ÿ5000000ÿ5000000ÿ"));
  // Goes to the computation page without opening one of the corporation's own pages here; its
  // three figures equal the first three items of the record.
  openPage("BCA BCA");
  EXPECT_EQ(computed(0), QStringLiteral("100000"));
  EXPECT_EQ(computed(1), QStringLiteral("100000"));
  EXPECT_EQ(computed(2), QStringLiteral("5000000"));
}

TEST_F(LuDemoForms, ThePartnersSharesFollowATypedPercentage) {
  openReturn(demodata::kLuPartnershipReturn);
  EXPECT_EQ(stored("KLS"), QStringLiteral("180000ÿ220000ÿ"));
  openPage("KLS KLC");
  // 108000 is 60 % of the partnership's profit of 180000.
  EXPECT_EQ(core::VN()(2, 1), QStringLiteral("108000"));
  type(*window_, "N000", QStringLiteral("55"));
  // Typing 55 gives 55 % of 180000 = 99000 at once, without a save or a reopened page. The other
  // share stands at 72000, which is 40 %; it is not filled up to a total of 100 %.
  EXPECT_EQ(core::VN()(2, 1), QStringLiteral("99000"));
  EXPECT_EQ(core::VN()(2, 5), QStringLiteral("72000"));
  openPage("BCA BCA");
  EXPECT_EQ(computed(0), QStringLiteral("180000"));
  // A partnership's record has two items only. The first fills field 0 and the second field 2, and
  // field 1 between them stays empty.
  EXPECT_EQ(computed(1), QString());
  EXPECT_EQ(computed(2), QStringLiteral("220000"));
}

}  // namespace
