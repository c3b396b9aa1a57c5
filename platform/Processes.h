#pragma once

#include <QString>

#include <optional>
#include <vector>

// The processes of the machine as the installer needs them: their program files, whether
// one still runs, and ending one. Linux reads /proc.
namespace platform {

struct RunningProcess {
  qint64 id = 0;
  QString programFile;  // full path; empty when it cannot be read (another user's process)
};

// Every process whose program file can be read, in the order of their identifiers.
std::vector<RunningProcess> runningProcesses();

// The first running process whose program file is this very file (same device and inode).
std::optional<qint64> processOfProgramFile(const QString& file);

// True while the process exists and has not ended (a finished process not yet collected by
// its parent counts as ended).
bool processRunning(qint64 id);

// Asks the process to end (SIGTERM); false when it cannot be signalled.
bool terminateProcess(qint64 id);

}  // namespace platform
