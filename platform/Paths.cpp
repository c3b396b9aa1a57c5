#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString& programFolderOverride() {
  static QString folder;
  return folder;
}

// The entry of `dir` whose name equals `segment` without regard to case; an exact match wins.
QString findEntry(const QString& dir, const QString& segment) {
  const QString base = dir.isEmpty() ? QStringLiteral(".") : dir;
  if (QFileInfo::exists(base + QLatin1Char('/') + segment)) return segment;
  const QStringList entries =
      QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(segment, Qt::CaseInsensitive) == 0) return entry;
  return {};
}

}  // namespace

QString resolvePath(const QString& path) {
  QString unified = path;
  unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (unified.isEmpty()) return unified;

  const bool absolute = unified.startsWith(QLatin1Char('/'));
  const bool trailing = unified.endsWith(QLatin1Char('/')) && unified.size() > 1;
  const QStringList segments = unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);

  QString current = absolute ? QStringLiteral("/") : QString();
  // A path that exists as spelled needs no search: one look at the file instead of one per
  // folder on the way.
  if (QFileInfo::exists(unified)) {
    current += segments.join(QLatin1Char('/'));
    if (trailing && !current.endsWith(QLatin1Char('/'))) current += QLatin1Char('/');
    return current;
  }
  bool exists = true;
  for (const QString& segment : segments) {
    QString name = segment;
    if (exists && segment != QLatin1String(".") && segment != QLatin1String("..")) {
      const QString found = findEntry(current.isEmpty() ? QString() : current, segment);
      if (found.isEmpty())
        exists = false;
      else
        name = found;
    }
    if (!current.isEmpty() && !current.endsWith(QLatin1Char('/'))) current += QLatin1Char('/');
    current += name;
  }
  if (trailing && !current.endsWith(QLatin1Char('/'))) current += QLatin1Char('/');
  return current;
}

QString programFolder() {
  if (!programFolderOverride().isEmpty()) return programFolderOverride();
  QDir dir(QCoreApplication::applicationDirPath());
  if (dir.dirName().compare(QLatin1String("PGMS"), Qt::CaseInsensitive) == 0) dir.cdUp();
  return dir.absolutePath() + QLatin1Char('/');
}

void setProgramFolder(const QString& folder) {
  QString f = folder;
  if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  programFolderOverride() = f;
}

}  // namespace platform
