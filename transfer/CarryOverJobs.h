#pragma once

// The continue jobs of the carry-over modes of the transfer browser: the carry-over window
// shown with the mode's flags (6, 9, 11, 19, 20), or its run without the window, master data
// only (8).
namespace transfer {

void installCarryOverJobs();

}  // namespace transfer
