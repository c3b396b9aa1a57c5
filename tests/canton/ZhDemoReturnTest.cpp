// The Zurich demo company on the demo folder: the DA-2 page shows the first rows of its long
// list. The shared checks of the table of builds open every page and try the damaged files.
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/frmLinkedFields.h"
#include "schedules/ScheduleState.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

class ZhDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  ZhDemoReturn() : DemoBuildFixture("ZH") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
};

// The demo's DA-2 list holds 30 rows: page B shows its first 24 as the page is opened, and the
// rows from the 25th on beyond them.
TEST_F(ZhDemoReturn, TheDa2PageShowsTheFirstRowsOfItsLongList) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("DA2 D2B");
  const core::ValueArrays& b = core::valueStore().pages;
  EXPECT_EQ(b.VA(1, 0), "Auslandtitel 1");
  EXPECT_EQ(b.VN(1, 0), "100");
  EXPECT_EQ(b.VA(1, 6 * 23), "Auslandtitel 24");
  EXPECT_EQ(b.VN(1, 5 * 23), "2400");
  EXPECT_EQ(field("A000").Text, "Auslandtitel 1");
  EXPECT_EQ(b.VA(1, 144), "Auslandtitel 25");
  EXPECT_EQ(b.VA(1, 144 + 6 * 5), "Auslandtitel 30");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
