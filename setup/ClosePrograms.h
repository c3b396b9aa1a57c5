#pragma once

#include <QString>

// Finding and ending a program that holds a file the installer replaces.
namespace setup {

// The first running process whose program file name, in lower case, contains the name after
// the last backslash or slash of the text, in lower case; 0 when none.
qint64 FindProcessByModule(const QString& pathOrName);
// No Linux system is an old NT.
bool IsOldNT();
bool IsProcessRunning(qint64 id);
void KillProcess(qint64 id);

}  // namespace setup
