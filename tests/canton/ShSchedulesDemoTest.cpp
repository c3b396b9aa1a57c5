// The Schaffhausen securities list of form 13 through its schedule window on the demo company:
// a typed line reaches its form line on page WJA and the page's total.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/ValueStore.h"
#include "schedules/frmAufstellung.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ShSchedulesDemo : public canton_tests::DemoBuildFixture {
 protected:
  ShSchedulesDemo() : DemoBuildFixture("SH") {}
};

TEST_F(ShSchedulesDemo, ATypedSecurityReachesItsFormLineAndThePagesTotal) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("WJV WJA");
  const core::ValueArrays& page = core::valueStore().pages;
  // The demo's two securities: the tax values 36'000 and 85'000.
  EXPECT_EQ(page.VA(0, 0), QStringLiteral("Aktien Rheinfall AG"));
  EXPECT_EQ(page.VA(0, 2), QStringLiteral("Sparkonto Randen Bank"));
  EXPECT_EQ(page.VR(0, 0), QStringLiteral("121000"));

  // The second line retyped: its tax value and its yield without withholding tax.
  const bool shown = canton_tests::withSchedule("WJVWJAVN088", [&](schedules::frmAufstellung& w) {
    QApplication::setActiveWindow(&w);
    canton_tests::typeInCell(w, 2, 1, QStringLiteral("Obligation Munot 2.5 %"));
    canton_tests::typeInCell(w, 2, 3, QStringLiteral("90000"));
    canton_tests::typeInCell(w, 2, 7, QStringLiteral("200"));
    QTest::mouseClick(w.closeButton(2), Qt::LeftButton);
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(page.VA(0, 2), QStringLiteral("Obligation Munot 2.5 %"));
  EXPECT_EQ(page.VN(0, 4), QStringLiteral("90000"));
  EXPECT_EQ(page.VN(0, 6), QString()) << "the sixth column has no form field";
  EXPECT_EQ(page.VN(0, 7), QStringLiteral("200")) << "the fourth amount in the seventh column";
  EXPECT_EQ(page.VR(0, 0), QStringLiteral("126000"));
  EXPECT_EQ(page.VR(0, 2), QStringLiteral("200"));
}

}  // namespace
