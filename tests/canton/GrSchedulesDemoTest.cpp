// A Graubünden schedule of the demo company printed from its window.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"
#include "tests/canton/ScheduleWindowPrint.h"

#include "core/FeldValues.h"
#include "schedules/frmAufstellung.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class GrSchedulePrint : public canton_tests::DemoBuildFixture {
 protected:
  GrSchedulePrint() : DemoBuildFixture("GR") {}
};

// The real-estate list printed to PDF through the schedule print: its header names the
// register number and the company's address in one line.
TEST_F(GrSchedulePrint, ThePrintedHeaderCarriesTheRegisterNumberAndTheAddress) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("HJ0 HJA");
  QString printed;
  bool opened = false;
  {
    const canton_tests::SchedulePdfPrint pdf;
    opened = canton_tests::withSchedule("HJ0HJAVA104", [&](schedules::frmAufstellung& window) {
      window.toolButton(1)->click();
      printed = canton_tests::SchedulePdfPrint::printedText();
    });
  }
  ASSERT_TRUE(opened);
  const QString registerNumber = core::feldText(QStringLiteral("RegisterNr"));
  ASSERT_FALSE(registerNumber.isEmpty());
  EXPECT_TRUE(printed.contains(QStringLiteral("Reg.-Nr.: ") + registerNumber)) << printed.left(600).toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Alpina Holz AG, "))) << printed.left(600).toStdString();
}

}  // namespace
