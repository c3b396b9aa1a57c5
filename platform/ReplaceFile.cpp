#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace platform {

std::optional<QString> replaceFile(const QString& source, const QString& target) {
  const QFileInfo info(target);
  if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("cannot make ") + info.absolutePath();
  const QString staged = info.absoluteFilePath() + QStringLiteral(".new");
  QFile::remove(staged);
  if (!QFile::copy(source, staged)) return QStringLiteral("cannot write ") + staged;
  std::error_code error;
  std::filesystem::rename(staged.toStdString(), info.absoluteFilePath().toStdString(), error);
  if (error) {
    QFile::remove(staged);
    return QStringLiteral("cannot replace ") + info.absoluteFilePath() + QStringLiteral(" (") + QString::fromStdString(error.message()) +
           QLatin1Char(')');
  }
  return std::nullopt;
}

QString besideTarget(const QString& target, const QString& suffix) {
  const QFileInfo info(target);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName() + suffix;
}

}  // namespace platform
