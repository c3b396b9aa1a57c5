#include "setup/ClosePrograms.h"

#include "platform/Processes.h"

#include <QFileInfo>

namespace setup {

qint64 FindProcessByModule(const QString& pathOrName) {
  QString name = pathOrName;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  name = name.section(QLatin1Char('/'), -1).toLower();
  if (name.isEmpty()) return 0;
  for (const platform::RunningProcess& process : platform::runningProcesses())
    if (QFileInfo(process.programFile).fileName().toLower().contains(name)) return process.id;
  return 0;
}

bool IsOldNT() { return false; }

bool IsProcessRunning(qint64 id) { return platform::processRunning(id); }

void KillProcess(qint64 id) { platform::terminateProcess(id); }

}  // namespace setup
