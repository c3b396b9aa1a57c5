/*
 * Registers the carry-over jobs under their mode numbers in the browser's job table. Each job sets
 * the shared CarryOverFlags, then builds and loads a frmDatenUebernahme on the browser, and at the
 * end hands blnSuccessful back to the browser. The flags must be set before the run, which reads
 * them.
 */
#include "transfer/CarryOverJobs.h"

#include "transfer/BrowserJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"
#include "transfer/frmDatenUebernahme.h"

namespace transfer {
namespace {

struct ModeFlags {
  bool zweiJ = false;
  bool sgSpecial = false;
  bool test = false;
};

// Every run takes its flags from its own mode, never from an earlier run of the session.
void setFlags(ModeFlags mode) {
  CarryOverFlags& flags = carryOverFlags();
  flags.mblnUJ = false;
  flags.mblnZweiJ = mode.zweiJ;
  flags.mblnSGSpecial = mode.sgSpecial;
  flags.blnTest = mode.test;
}

void showWindow(frmBackDatsImpExpBlaettern& browser, ModeFlags mode) {
  CarryOverFlags& flags = carryOverFlags();
  setFlags(mode);
  frmDatenUebernahme window(browser, &browser);
  window.Load();
  window.exec();
  browser.setSuccess(flags.blnSuccessful);
}

void masterDataOnly(frmBackDatsImpExpBlaettern& browser) {
  CarryOverFlags& flags = carryOverFlags();
  setFlags({});
  frmDatenUebernahme window(browser, &browser);
  window.Load();
  // The run takes this flag by reference, hence a variable. Being true from the start, it makes
  // the run leave out the forms.
  bool noForm = true;
  window.Uebernahme(noForm);
  browser.setSuccess(flags.blnSuccessful);
}

}  // namespace

void installCarryOverJobs() {
  auto& jobs = browserJobs().continueJobs;
  jobs[6] = [](frmBackDatsImpExpBlaettern& b) { showWindow(b, {}); };
  // The values stand in the order zweiJ, sgSpecial, test.
  jobs[19] = [](frmBackDatsImpExpBlaettern& b) { showWindow(b, {false, false, true}); };
  jobs[11] = [](frmBackDatsImpExpBlaettern& b) { showWindow(b, {true, false, false}); };
  jobs[9] = [](frmBackDatsImpExpBlaettern& b) { showWindow(b, {false, true, false}); };
  jobs[20] = [](frmBackDatsImpExpBlaettern& b) { showWindow(b, {false, true, true}); };
  jobs[8] = masterDataOnly;
}

}  // namespace transfer
