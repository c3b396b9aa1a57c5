#pragma once

// The browser's own batch jobs on the marked, visible rows: unlocking exported returns,
// assigning a user group, case worker or mandate leader, saving the gross-up flags; and the
// jobs of the client layer it starts: the representative, the phone area codes and the list
// of the serial letter. Each job writing the client database does so in one transaction.
namespace transfer {

// Installs the jobs for modes 10, 12, 13, 14, 15, 16, 23 and 24, modes 7, 21 and 22 doing
// nothing unless the build installed a job for them before, and the browser as the
// representative window's return chooser.
void installBatchJobs();

}  // namespace transfer
