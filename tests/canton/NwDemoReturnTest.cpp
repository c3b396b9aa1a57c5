// The Nidwalden demo returns on the demo folder: form 6K holds the rows of its schedules in the
// page's lines. The shared checks of the table of builds open every page and try the damaged
// files.
#include "tests/canton/DemoBuildFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "shell/MenuModel.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class NwDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  NwDemoReturn() : DemoBuildFixture("NW") {}
};

// The schedules' rows are in the page's lines: three securities on WJA, the bank debt's creditor
// and amounts on WJB.
TEST_F(NwDemoReturn, Form6KHoldsTheRowsOfItsSchedules) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("WJV WJA");
  testing_support::saveScreenshot(*window_, QStringLiteral("nw-wja.png"));
  const core::ValueArrays& pages = core::valueStore().pages;
  EXPECT_EQ((QStringList{pages.VA(kA, 0), pages.VA(kA, 1), pages.VN(kA, 1), pages.VA(kA, 6)}),
            (QStringList{"Namenaktien Titlis Bergbahnen AG", "CH0012345678", "48000", "Kontokorrent Nidwaldner Kantonalbank"}));
  EXPECT_EQ(pages.VN(kA, 7), "185000");
  openPage("WJV WJB");
  EXPECT_EQ((QStringList{pages.VA(kB, 0), pages.VA(kB, 2), pages.VN(kB, 0), pages.VN(kB, 8), pages.VN(kB, 15)}),
            (QStringList{"Nidwaldner Kantonalbank", "Hypothek Werkhalle", "350000", "1.5", "5250"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
