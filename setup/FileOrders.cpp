#include "setup/FileOrders.h"

#include "platform/FileVersion.h"
#include "platform/PresenceLock.h"
#include "platform/Processes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace setup {

bool FileExists(const QString& file) { return QFileInfo::exists(file); }

QString GetFileVersionString(const QString& file) {
  const auto version = platform::fileVersion(file);
  if (!version) return {};
  QStringList parts;
  for (const int part : *version) parts << QString::number(part);
  return parts.join(QLatin1Char('.'));
}

qint64 VersionNumber(const QString& text) {
  constexpr qint64 kWeights[] = {1000000, 10000, 1000, 1};
  const QStringList parts = text.split(QLatin1Char('.'));
  qint64 number = 0;
  // A part beyond a 32-bit number counts 0 like a non-numeric one, so the sum cannot overflow.
  for (int i = 0; i < 4 && i < parts.size(); ++i) number += static_cast<qint64>(parts.at(i).toInt()) * kWeights[i];
  return number;
}

HeldFile holdFile(const QString& file) {
  HeldFile held;
  if (platform::processOfProgramFile(file)) {
    held.inUse = kErrPermissionDenied;
  } else if (QFileInfo::exists(platform::PresenceLock::lockFilePath(file)) && QFileInfo::exists(file)) {
    auto lock = platform::PresenceLock::acquire(file, platform::PresenceLock::Mode::Exclusive);
    if (lock.ok()) {
      held.lock = std::move(lock).value();
    } else if (lock.error().kind == platform::DbErrorKind::ExclusiveByOther) {
      held.inUse = kErrPathFileAccess;
    }
  }
  return held;
}

bool isProgramName(const QString& fileName, const QString& file) {
  if (fileName.endsWith(QLatin1String("exe"), Qt::CaseInsensitive)) return true;
  struct stat info {};
  return ::stat(QFile::encodeName(file).constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

}  // namespace setup
