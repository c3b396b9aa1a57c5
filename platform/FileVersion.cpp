/*
 * Reads a program's version from the text file beside it, of which the first 64 bytes count.
 */
#include "platform/FileVersion.h"

#include <QFile>
#include <QStringList>

namespace platform {

std::optional<FileVersion> fileVersion(const QString& programFile) {
  QFile sidecar(programFile + QStringLiteral(".version"));
  if (!sidecar.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString text = QString::fromUtf8(sidecar.read(64)).trimmed();
  if (text.isEmpty()) return std::nullopt;
  const QStringList parts = text.split(QLatin1Char('.'));
  if (parts.size() > 4) return std::nullopt;
  FileVersion version{};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    bool ok = false;
    // An empty part, as in "21..1", fails the conversion and voids the whole version; "21.0.1"
    // gives {21, 0, 1, 0}.
    version.at(static_cast<std::size_t>(i)) = parts.at(i).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return version;
}

}  // namespace platform
