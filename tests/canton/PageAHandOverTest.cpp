// The shared page-A writers and the empty form calculation that later builds call.
#include "canton/common/EmptyCalculation.h"
#include "canton/common/PageAHandOver.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks what the page-A writers put into the hand-over records and that KalkFormLeer leaves the
// store as it was, working directly on the global value store through references.
class PageAHandOver : public testing_support::CoreFixture {
 protected:
  static QString& record(int page) { return core::valueStore().gUebergabePages.at(static_cast<std::size_t>(page)); }
  static QString& vr(int page, int i) { return core::VR()(page, i); }
};

TEST_F(PageAHandOver, TheRecordsOfPageAHoldItsFirstComputedValues) {
  // Every handed-over value is followed by this separator, the last one too, so an empty value
  // still keeps its place: a lone separator replaces "stale".
  const QChar sep(0xFF);
  record(0) = QStringLiteral("stale");
  record(1) = QStringLiteral("kept");
  canton::handOverComputedValue0();
  EXPECT_EQ(record(0), QString(sep));

  vr(0, 0) = QStringLiteral("125000");
  vr(0, 2) = QStringLiteral(" 7 ");
  // Index 3 and page 1 are filled to show that they stay out: the main form's record ends after
  // index 2. Blanks around the 7 are handed over untrimmed.
  vr(0, 3) = QStringLiteral("9");
  vr(1, 0) = QStringLiteral("8");
  canton::handOverComputedValue0();
  EXPECT_EQ(record(0), QStringLiteral("125000") + sep);
  canton::UebergabeHauptformular();
  EXPECT_EQ(record(0), QStringLiteral("125000") + sep + sep + QStringLiteral(" 7 ") + sep);
  EXPECT_EQ(record(1), QStringLiteral("kept"));
}

TEST_F(PageAHandOver, TheEmptyCalculationChangesNothing) {
  core::VN()(1, 3) = QStringLiteral("12");
  vr(0, 0) = QStringLiteral("5");
  const core::ValueStore& store = core::valueStore();
  // Copies taken before the call; `store` is a reference, so the list built afterwards reads the
  // current values.
  const QStringList before{store.pages.VN(1, 3), store.pages.VR(0, 0), store.gUebergabeGH};
  canton::KalkFormLeer();
  EXPECT_EQ((QStringList{store.pages.VN(1, 3), store.pages.VR(0, 0), store.gUebergabeGH}), before);
}

}  // namespace
