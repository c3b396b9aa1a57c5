#include "platform/Processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <signal.h>
#include <sys/stat.h>

namespace platform {
namespace {

QString procEntry(qint64 id, const char* name) { return QStringLiteral("/proc/%1/").arg(id) + QLatin1String(name); }

}  // namespace

std::vector<RunningProcess> runningProcesses() {
  std::vector<RunningProcess> list;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool numeric = false;
    const qint64 id = entry.toLongLong(&numeric);
    if (!numeric || id <= 0) continue;
    const QString program = QFileInfo(procEntry(id, "exe")).symLinkTarget();
    if (program.isEmpty()) continue;
    list.push_back({id, program});
  }
  std::sort(list.begin(), list.end(), [](const RunningProcess& a, const RunningProcess& b) { return a.id < b.id; });
  return list;
}

std::optional<qint64> processOfProgramFile(const QString& file) {
  struct stat wanted {};
  // Only a file that may be executed can be a running program's file.
  if (::stat(QFile::encodeName(file).constData(), &wanted) != 0 || !(wanted.st_mode & 0111)) return std::nullopt;
  for (const RunningProcess& process : runningProcesses()) {
    struct stat program {};
    if (::stat(QFile::encodeName(procEntry(process.id, "exe")).constData(), &program) != 0) continue;
    if (program.st_dev == wanted.st_dev && program.st_ino == wanted.st_ino && processRunning(process.id)) return process.id;
  }
  return std::nullopt;
}

bool processRunning(qint64 id) {
  if (id <= 0) return false;
  if (::kill(static_cast<pid_t>(id), 0) != 0 && errno != EPERM) return false;
  QFile stat(procEntry(id, "stat"));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) S ...": the state follows the last ")", since the name may hold one.
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0 || close + 2 >= line.size()) return false;
  const char state = line.at(close + 2);
  return state != 'Z' && state != 'X';
}

bool terminateProcess(qint64 id) { return id > 0 && ::kill(static_cast<pid_t>(id), SIGTERM) == 0; }

}  // namespace platform
