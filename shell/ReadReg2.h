#pragma once

namespace shell {

// The second part of the start-up configuration: the online menu, the guidance document and
// the files that open it, the print scale factors, and the version in the main window's
// status bar, which loads the main window, still hidden. An unexpected error is shown under
// "Sub ReadReg2" and ends this part only.
void ReadReg2();

}  // namespace shell
