#include "admin/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <pwd.h>

namespace admin {
namespace {

// The home folders of the system's users, cleaned; the system's own ("/", "/nonexistent")
// are left out, the system folders being refused already.
QStringList homeFolders() {
  QStringList homes;
  ::setpwent();
  while (const passwd* entry = ::getpwent()) {
    const QString home = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    if (home.count(QLatin1Char('/')) >= 2 && !homes.contains(home)) homes << home;
  }
  ::endpwent();
  return homes;
}

}  // namespace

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
  // The folders that hold other programs' or people's data: a data folder lies below them.
  const QStringList shared = {QStringLiteral("opt"), QStringLiteral("srv"), QStringLiteral("mnt"), QStringLiteral("media")};
  const int depth = static_cast<int>(path.count(QLatin1Char('/')));
  if (depth == 1 && shared.contains(first)) return QStringLiteral("%1 is a folder of the system or of all users").arg(path);
  if (depth == 2 && (first == QLatin1String("var") || first == QLatin1String("home") || shared.contains(first)))
    return QStringLiteral("%1 is a folder of the system or a home folder").arg(path);
  for (const QString& home : homeFolders()) {
    if (home == path) return QStringLiteral("%1 is the home folder of a user").arg(path);
    if (home.startsWith(path + QLatin1Char('/'))) return QStringLiteral("%1 holds the home folder %2").arg(path, home);
  }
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
