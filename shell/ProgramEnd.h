#pragma once

// The shell's part of the program's orderly end (core/EndInOrder.h).
namespace shell {

// Runs the dispatcher's "EXIT" when asked for (an open page is closed and saved with the
// master data; without one "EXIT" ends the program itself), then unloads the main window,
// which keeps the window state, the magnification and the login stamp and removes the
// temporary FDF files.
void EndThroughUnload(bool runExit);

// Destroys the shell's windows (the supplementary sheets, the splash, the open page and the
// main window) while the application object still exists.
void EndWindows();

}  // namespace shell
