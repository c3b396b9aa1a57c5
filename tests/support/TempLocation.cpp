#include "tests/support/TempLocation.h"

#include <QDir>
#include <QFileInfo>

#include <sys/statfs.h>
#include <linux/magic.h>
#include <unistd.h>

namespace testing_support {

namespace {

QString& diskFolder() {
  static QString folder;
  return folder;
}

// A writable tmpfs folder with room for a test program's demo folders.
bool onTmpfs(const QString& path) {
  struct statfs fs {};
  return ::statfs(QFile::encodeName(path).constData(), &fs) == 0 && fs.f_type == TMPFS_MAGIC;
}

bool isMemoryFolder(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isDir()) return false;
  struct statfs fs {};
  if (::statfs(QFile::encodeName(path).constData(), &fs) != 0 || fs.f_type != TMPFS_MAGIC) return false;
  constexpr unsigned long long kNeeded = 2ULL << 30;
  return static_cast<unsigned long long>(fs.f_bavail) * fs.f_bsize >= kNeeded &&
         ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

}  // namespace

void chooseTemporaryFolder() {
  // A temporary folder that is itself in memory leaves the disk to the usual shared folders.
  diskFolder() = QDir::tempPath();
  for (const QString& candidate : {QStringLiteral("/var/tmp"), QStringLiteral("/tmp")}) {
    if (!onTmpfs(diskFolder())) break;
    if (QFileInfo(candidate).isWritable() && !onTmpfs(candidate)) diskFolder() = candidate;
  }
  if (qEnvironmentVariable("FISKARO_TEST_TMP_ON_DISK") == QLatin1String("1")) return;
  for (const QString& candidate : {QStringLiteral("/dev/shm"), qEnvironmentVariable("XDG_RUNTIME_DIR")}) {
    if (!isMemoryFolder(candidate)) continue;
    // One folder per user below the memory folder, so that two users' runs never share one.
    const QString folder = candidate + QStringLiteral("/fiskaro-tests-") + QString::number(::getuid());
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
      continue;
    qputenv("TMPDIR", QFile::encodeName(folder));
    return;
  }
}

QString diskTemporaryFolder() { return diskFolder().isEmpty() ? QDir::tempPath() : diskFolder(); }

}  // namespace testing_support
