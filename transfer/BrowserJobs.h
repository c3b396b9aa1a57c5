#pragma once

#include <cstdint>
#include <functional>
#include <map>

// The jobs of the transfer browser that other parts bring: the source of the import modes,
// the address list of the address import, and the continue job of each mode beyond the
// export. Until a part installs its job, the stand-in does nothing: an import or address
// source lists nothing (the window closes at once), a continue job leaves the window open.
namespace transfer {

class frmBackDatsImpExpBlaettern;

using BrowserJob = std::function<void(frmBackDatsImpExpBlaettern&)>;

struct BrowserJobs {
  // Modes 1 and 3: prepares the source and sets DBSourceFileName.
  BrowserJob prepareImportSource;
  // Mode 18: lists the lines of the address file.
  BrowserJob loadAddressList;
  // The continue button of a mode other than 4 and 5.
  std::map<std::uint8_t, BrowserJob> continueJobs;
};

BrowserJobs& browserJobs();
// Every job back to its stand-in.
void resetBrowserJobs();

}  // namespace transfer
