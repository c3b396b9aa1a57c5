/*
 * Translates paths between drive letters and network names using the platform's drive table.
 * DriveToUNCPath does the lookup, and both UNCToDrivePath and IsNetworkPath build on it in
 * tolerant mode, where an unmapped drive returns the path instead of throwing. Both translations
 * return paths ending in a separator.
 */
#include "core/UncPaths.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "platform/Drives.h"

namespace core {
namespace {

const QString kBackslash = QStringLiteral("\\");

bool endsWithSeparator(const QString& path) {
  return path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'));
}

QString withTrailingBackslash(const QString& path) { return endsWithSeparator(path) ? path : path + kBackslash; }

[[noreturn]] void notMapped() {
  throw Error(errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}

// The network name that the drive of the path's first two characters maps, if any.
QString remoteNameOf(const QString& path) {
  const auto& table = platform::drives();
  const auto it = table.find(path.left(2).toUpper());
  if (it == table.end()) return {};
  QString remote = it->second;
  if (const auto nul = remote.indexOf(QChar(u'\0')); nul >= 0) remote.truncate(nul);
  return remote;
}

}  // namespace

bool IsUNCPath(const QString& path) { return path.startsWith(QStringLiteral("\\\\")); }

QString DriveToUNCPath(const QString& path, bool tolerant) {
  QString full = path.size() == 1 ? path + QLatin1Char(':') : path;
  full = withTrailingBackslash(full);
  const QString remote = remoteNameOf(full);
  // Replaces just the two characters of the drive: with "F:" mapped to "\\srv\share", "F:\a"
  // becomes "\\srv\share\a\".
  if (!remote.isEmpty()) return remote + full.mid(2);
  if (!tolerant) notMapped();
  return full;
}

QString UNCToDrivePath(const QString& path, bool tolerant) {
  const QString full = withTrailingBackslash(path);
  for (const QString& drive : GetDriveList()) {
    const QString prefix = DriveToUNCPath(drive, true);
    // The prefix ends in a backslash, so "\\srv\share" does not match "\\srv\share2". One
    // character less is skipped to keep that backslash after the drive: "\\srv\share\a\" gives
    // "F:\a\".
    if (full.startsWith(prefix, Qt::CaseInsensitive)) return drive + full.mid(prefix.size() - 1);
  }
  if (!tolerant) notMapped();
  return full;
}

QStringList GetDriveList() {
  QStringList list;
  for (const auto& entry : platform::drives()) list << entry.first.left(2);
  return list;
}

bool IsNetworkPath(const QString& path) { return IsUNCPath(DriveToUNCPath(path, true)); }

QString GetUNCPath(const QString& path) {
  enterProc(QStringLiteral("GetUNCPath"));
  if (path.startsWith(QLatin1Char('/'))) return path;
  QString result;
  // "\\srv\share" becomes "/srv/share" and "C:\data\x" becomes "/C/data/x"; the final replace
  // turns the remaining backslashes.
  if (IsUNCPath(path))
    result = QLatin1Char('/') + path.mid(2);
  else
    result = QLatin1Char('/') + QString(path).replace(QStringLiteral(":\\"), QStringLiteral("/"));
  result.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return result;
}

}  // namespace core
