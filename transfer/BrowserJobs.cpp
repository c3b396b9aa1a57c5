/*
 * Holds one job table for the whole process, built on first use.
 */
#include "transfer/BrowserJobs.h"

namespace transfer {

BrowserJobs& browserJobs() {
  static BrowserJobs jobs;
  return jobs;
}

void resetBrowserJobs() { browserJobs() = {}; }

}  // namespace transfer
