/*
 * Checks that each carry-over mode sets the shared carryOverFlags() itself. run() starts the job
 * of a mode, reads the flags while its modal window is open and then cancels, so no carry-over is
 * confirmed.
 */
#include "tests/shell/ModalScript.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/BrowserJobs.h"
#include "transfer/CarryOverJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"
#include "transfer/frmDatenUebernahme.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using transfer::carryOverFlags;
using transfer::frmDatenUebernahme;

class CarryOverModesTest : public testing_support::TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/fiskaro2015.xml"), dir() + QStringLiteral("fiskaro2015.xml"));
    transfer::installCarryOverJobs();
    // The flags are global, so they are cleared to keep an earlier test from deciding the first
    // run.
    carryOverFlags() = {};
  }

  // Continue in the browser of the mode: the carry-over window shows and is cancelled; the
  // flags as the window saw them.
  transfer::CarryOverFlags run(std::uint8_t mode) {
    transfer::frmBackDatsImpExpBlaettern browser;
    browser.mbyteAktuellerTyp = mode;
    transfer::CarryOverFlags seen;
    shell_tests::ModalScript script;
    // The script is prepared before the job starts, because the job does not return until its
    // modal window has closed.
    script.then<frmDatenUebernahme>([&](frmDatenUebernahme& window) {
      seen = carryOverFlags();
      window.Command1_Click(0);
    });
    transfer::browserJobs().continueJobs.at(mode)(browser);
    EXPECT_TRUE(script.done());
    return seen;
  }
};

TEST_F(CarryOverModesTest, EveryRunTakesItsTestFlagsFromItsOwnModeNotFromAnEarlierRun) {
  struct Case {
    std::uint8_t mode;
    bool test;
    bool sgSpecial;
    bool twoYears;
  };
  // In this order, each run follows one whose flags differ.
  const Case cases[] = {
      {20, true, true, false}, {6, false, false, false}, {19, true, false, false},
      {9, false, true, false}, {11, false, false, true},  {6, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    // Mode 6 comes after 20 and again after 11, so a test, special or two-year flag left standing
    // by either would show up as true.
    const transfer::CarryOverFlags seen = run(c.mode);
    EXPECT_EQ(seen.blnTest, c.test);
    EXPECT_EQ(seen.mblnSGSpecial, c.sgSpecial);
    EXPECT_EQ(seen.mblnZweiJ, c.twoYears);
  }
}

}  // namespace
