#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// State of the shell that lives for the whole run.
namespace shell {

struct ShellState {
  std::int16_t gAuswahlModus = 0;  // mode of frmAuswahlPfad: 1 data folder, 2 language
  QString gCommandLine;            // the arguments without the known options, joined by one blank
  QStringList gProgramArguments;   // the program's arguments for the marker step of ReadReg1
  bool gAutoTakeover = false;      // the previous-year takeover runs by itself for every client
};

ShellState& shellState();

// Everything the shell keeps between calls, back to the state before the start: the state
// above, the start-up trace and services, the login's failure counts, the program starter,
// the switch services and the loaded windows (tests).
void resetShell();

}  // namespace shell
