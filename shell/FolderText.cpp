/*
 * Folder comparison here works on the text alone, while the two existence checks pass the path
 * through platform::resolvePath and then ask the disk.
 */
#include "shell/FolderText.h"

#include "platform/Paths.h"

#include <QFileInfo>

namespace shell {
namespace {

QString comparable(const QString& folder) {
  // Both spellings end up alike: "C:\Data" becomes "C:\Data\" and then "C:/Data/", which "C:/Data"
  // gives as well. Parts such as ".." are not resolved.
  QString text = withTrailingSeparator(folder);
  text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return text;
}

}  // namespace

QString withTrailingSeparator(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder;
  // A path written with backslashes only goes on with one.
  const bool backslashes = folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/'));
  return folder + (backslashes ? QLatin1Char('\\') : QLatin1Char('/'));
}

bool sameFolder(const QString& first, const QString& second) {
  return comparable(first).compare(comparable(second), Qt::CaseInsensitive) == 0;
}

bool fileExists(const QString& path) { return QFileInfo(platform::resolvePath(path)).isFile(); }

bool folderExists(const QString& path) { return QFileInfo(platform::resolvePath(path)).isDir(); }

}  // namespace shell
