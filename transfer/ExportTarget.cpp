#include "transfer/ExportTarget.h"

#include "platform/PresenceLock.h"

#include <QDir>
#include <QFileInfo>

namespace transfer {
namespace {

bool validName(const QString& name) {
  if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // The names a file may carry on every system the export file travels to.
  for (const QChar c : name)
    if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c)) return false;
  return true;
}

// Writable by its owner's permission bits too, so that a protected folder counts as such
// whoever runs the program.
bool writable(const QFileInfo& info) { return info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner); }

}  // namespace

std::optional<QString> CheckExportTarget(const QString& target) {
  const QFileInfo file(target);
  if (!validName(file.fileName())) return QStringLiteral("msgExp3");
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return QStringLiteral("msgExp3");
  if (!writable(folder)) return QStringLiteral("msgExp4");
  if (file.exists()) {
    if (!file.isFile() || !writable(file)) return QStringLiteral("msgExp5");
    if (QFileInfo::exists(platform::PresenceLock::lockFilePath(target)) &&
        !platform::PresenceLock::acquire(target, platform::PresenceLock::Mode::Exclusive).ok())
      return QStringLiteral("msgExp5");
  }
  return std::nullopt;
}

}  // namespace transfer
