#pragma once

// Connects the shell's service interfaces to the parts of the program that answer them: the
// open return to the client layer, the program switch and the login checks to their routines,
// and the client layer's hooks back to the shell. Installed once by the start-up.
namespace shell {

void installProgramServices();

}  // namespace shell
