#include "admin/TrustedFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace admin {

std::optional<QString> untrustedFile(const QString& path, bool groupToo) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  if (S_ISLNK(status.st_mode)) return QStringLiteral("%1 is a link").arg(path);
  if (status.st_uid != 0 && status.st_uid != ::getuid())
    return QStringLiteral("%1 belongs to neither root nor the running user").arg(path);
  if ((status.st_mode & S_IWOTH) != 0 || (groupToo && (status.st_mode & S_IWGRP) != 0))
    return QStringLiteral("%1 is writable by %2").arg(path, groupToo ? QStringLiteral("its group or others") : QStringLiteral("others"));
  return std::nullopt;
}

std::optional<QString> untrustedMachineSettings(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  }
  if (S_ISLNK(status.st_mode)) return QStringLiteral("%1 is a link").arg(path);
  if (status.st_uid != 0) return QStringLiteral("%1 does not belong to root").arg(path);
  if ((status.st_mode & S_IWOTH) != 0) return QStringLiteral("%1 is writable by others").arg(path);
  return std::nullopt;
}

std::optional<QString> untrustedProgram(const QString& root, const QString& program) {
  const QString top = QDir::cleanPath(root);
  QString path = QDir::cleanPath(program);
  if (const auto refusal = untrustedFile(path, false)) return refusal;
  while (path.size() > top.size() && path.startsWith(top + QLatin1Char('/'))) {
    path = path.section(QLatin1Char('/'), 0, -2);
    if (path.isEmpty()) break;
    if (const auto refusal = untrustedFile(path, false)) return refusal;
  }
  return std::nullopt;
}

}  // namespace admin
