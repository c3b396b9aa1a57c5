#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace platform {

std::optional<ReplaceFailure> replaceFileFailure(const QString& source, const QString& target) {
  const QFileInfo info(target);
  std::error_code error;
  std::filesystem::create_directories(info.absolutePath().toStdString(), error);
  if (error) return ReplaceFailure{ReplaceFailure::Step::MakeFolder, info.absolutePath(), QString::fromStdString(error.message())};
  const QString staged = info.absoluteFilePath() + QStringLiteral(".new");
  QFile::remove(staged);
  QFile from(source);
  if (!from.copy(staged)) return ReplaceFailure{ReplaceFailure::Step::Write, info.absoluteFilePath(), from.errorString()};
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
