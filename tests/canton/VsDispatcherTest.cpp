// The Valais calculation dispatcher: the main return for "GH", the association return, form A1
// and the two allocation sheets on the open page, the federal calculation for every code the
// build does not compute; a routine's error is shown once and the page still redrawn, or raised
// to a caller that asked for no redraw.
#include "DispatcherFixture.h"
#include "ValaisFixture.h"

#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

class RecordingValais final : public canton_testing::RecordingLayer<canton::vs::VsCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
};

class VsDispatcher : public canton_testing::DispatcherFixture<canton_testing::ValaisFixture, RecordingValais> {
 protected:
  VsDispatcher() : DispatcherFixture("GH") {}
};

TEST_F(VsDispatcher, TheMainReturnAndTheFederalForms) {
  expectDispatch({{"GH", "KalkHauptformular"},
                  {"", "KalkHauptformular"},
                  {"RV", "CalcFederalForm(RV)"},
                  {"AB", "CalcFederalForm(AB)"},
                  {"gh", "CalcFederalForm(gh)"}});
}

TEST_F(VsDispatcher, TheFederalFormsPageIsRedrawnUnlessItsStyleIsTwoOrMore) {
  kalk(QStringLiteral("RV"), false);
  EXPECT_EQ(calls(), (QStringList{"CalcFederalForm(RV)", "RefreshOpenPage(1,0)"}));
  layer->calls.clear();
  federal->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("GH"), false);
  EXPECT_EQ(calls(), QStringList{"KalkHauptformular"});
}

// The association return, form A1 and the two sheets compute the open page: the sheets split a
// factor of column 2 alone into its full quota, and only the intercantonal one names Valais in
// its head.
TEST_F(VsDispatcher, TheOwnFormsComputeTheOpenPage) {
  core::ValueArrays& pages = core::valueStore().pages;
  pages.clear();
  pages.VN(0, 0) = QStringLiteral("10000");
  pages.VN(0, 36) = QStringLiteral("10000");
  kalk(QStringLiteral("AA"), false);
  EXPECT_EQ((QStringList{pages.VN(0, 27), pages.VN(0, 45)}), (QStringList{"10000", "0"}));
  for (const char* code : {"IS", "SA"}) {
    SCOPED_TRACE(code);
    pages.clear();
    pages.VN(0, 69) = QStringLiteral("5");
    kalk(QLatin1String(code), false);
    EXPECT_EQ(pages.VR(0, 30), QStringLiteral("100.000"));
    EXPECT_EQ(pages.VA(0, 0), QLatin1String(code) == QLatin1String("SA") ? QStringLiteral("VS") : QString());
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_TRUE(dialogs().systemBoxes.empty());
}

// The association return takes the default place of page 4 before its amounts, so that a failed
// computation keeps it too.
TEST_F(VsDispatcher, TheAssociationReturnSetsTheDefaultPlaceFirst) {
  core::ValueArrays& pages = core::valueStore().pages;
  pages.clear();
  pages.VA(3, 13) = QStringLiteral("Bisse-Vieux");
  pages.VN(1, 0) = QStringLiteral("1e300");
  pages.VN(1, 1) = QStringLiteral("1e300");
  core::runState().gDefaultPlace.clear();
  kalk(QStringLiteral("VJ"), false);
  EXPECT_EQ(dialogs().systemBoxes.size(), 1u) << "the amounts are beyond the range";
  EXPECT_EQ(core::runState().gDefaultPlace, QStringLiteral("Bisse-Vieux"));
}

TEST_F(VsDispatcher, AnErrorIsShownOnceUnlessTheCallerTakesIt) { expectAnErrorShownOnceUnlessTheCallerTakesIt(); }

}  // namespace
