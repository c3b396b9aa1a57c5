#include "admin/SystemFolders.h"

#include <QDir>
#include <QStringList>

namespace admin {

std::optional<QString> systemFolderRefusal(const QString& absolutePath) {
  const QString path = QDir::cleanPath(absolutePath);
  const QStringList exact = {QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/var"), QStringLiteral("/tmp"),
                             QStringLiteral("/var/tmp"), QDir::cleanPath(QDir::tempPath())};
  if (exact.contains(path)) return QStringLiteral("%1 is a folder of the system or of all users").arg(path);
  const QStringList below = {QStringLiteral("bin"),  QStringLiteral("boot"), QStringLiteral("dev"), QStringLiteral("etc"),
                             QStringLiteral("proc"), QStringLiteral("root"), QStringLiteral("run"), QStringLiteral("sbin"),
                             QStringLiteral("sys"),  QStringLiteral("usr")};
  const QString first = path.section(QLatin1Char('/'), 1, 1);
  if (below.contains(first) || first.startsWith(QLatin1String("lib")))
    return QStringLiteral("%1 lies in the system folder /%2").arg(path, first);
  return std::nullopt;
}

std::optional<QString> dataFolderRefusal(const QString& path) {
  if (path.size() >= 127) return QStringLiteral("%1 is too long (127 characters or more may have been cut)").arg(path);
  if (!path.startsWith(QLatin1Char('/'))) return QStringLiteral("%1 is not an absolute path").arg(path);
  if (path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
    return QStringLiteral("%1 holds \"..\"").arg(path);
  return systemFolderRefusal(path);
}

}  // namespace admin
