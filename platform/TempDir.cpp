/*
 * Holds the folder in a function-local static, so a failed creation is remembered too and later
 * calls also return empty.
 */
#include "platform/TempDir.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace platform {

QString tempDir() {
  static const std::unique_ptr<QTemporaryDir> dir = [] {
    auto d = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/fiskaro-XXXXXX"));
    return d;
  }();
  if (!dir->isValid()) return {};
  return QDir::cleanPath(dir->path());
}

}  // namespace platform
