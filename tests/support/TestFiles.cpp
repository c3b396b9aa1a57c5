/*
 * Copies folder trees for tests and saves pictures of widgets where an environment variable names
 * a folder.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

bool copyTree(const QString& from, const QString& to) {
  bool ok = QDir().mkpath(to);
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry(it.next());
    const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(entry.filePath());
    // The copy stands before && ok, so a failed entry makes the result false without stopping the
    // rest. QFile::copy doesn't overwrite, so an existing target file counts as failed.
    ok = (entry.isDir() ? QDir().mkpath(target) : QFile::copy(entry.filePath(), target)) && ok;
  }
  return ok;
}

void saveScreenshot(QWidget& w, const QString& name) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w.show();
  w.grab().save(folder + QLatin1Char('/') + name);
}

}  // namespace testing_support
