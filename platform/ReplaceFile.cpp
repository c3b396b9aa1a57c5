#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The process's umask as the kernel reports it, read without changing it (umask() would
// change it for every thread for a moment).
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return 022;
}

}  // namespace

void takeTargetMode(const QString& staged, const QString& target) {
  const QByteArray to = QFile::encodeName(staged);
  struct stat replaced {};
  if (::stat(QFile::encodeName(target).constData(), &replaced) == 0) {
    // The group first: changing it may clear the set-group bit that chmod then restores.
    if (::chown(to.constData(), static_cast<uid_t>(-1), replaced.st_gid) != 0) {
      // Not a member of the group: the file keeps the folder's group.
    }
    ::chmod(to.constData(), replaced.st_mode & 07777);
    return;
  }
  ::chmod(to.constData(), 0666 & ~currentUmask());
}

std::optional<ReplaceFailure> replaceFileFailure(const QString& source, const QString& target) {
  const QFileInfo info(target);
  std::error_code error;
  std::filesystem::create_directories(info.absolutePath().toStdString(), error);
  if (error) return ReplaceFailure{ReplaceFailure::Step::MakeFolder, info.absolutePath(), QString::fromStdString(error.message())};
  const QString staged = info.absoluteFilePath() + QStringLiteral(".new");
  QFile::remove(staged);
  QFile from(source);
  if (!from.copy(staged)) return ReplaceFailure{ReplaceFailure::Step::Write, info.absoluteFilePath(), from.errorString()};
  takeTargetMode(staged, info.absoluteFilePath());
  std::filesystem::rename(staged.toStdString(), info.absoluteFilePath().toStdString(), error);
  if (error) {
    QFile::remove(staged);
    return ReplaceFailure{ReplaceFailure::Step::Write, info.absoluteFilePath(), QString::fromStdString(error.message())};
  }
  return std::nullopt;
}

std::optional<QString> replaceFile(const QString& source, const QString& target) {
  const std::optional<ReplaceFailure> failure = replaceFileFailure(source, target);
  if (!failure) return std::nullopt;
  const QString what = failure->step == ReplaceFailure::Step::MakeFolder ? QStringLiteral("cannot make ") : QStringLiteral("cannot write ");
  return what + failure->path + QStringLiteral(" (") + failure->reason + QLatin1Char(')');
}

QString besideTarget(const QString& target, const QString& suffix) {
  const QFileInfo info(target);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName() + suffix;
}

}  // namespace platform
