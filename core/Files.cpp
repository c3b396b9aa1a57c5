/*
 * Creates folder chains, copies files by existence and change time, and formats a file's change
 * day. CopyIfNewer decides whether to copy and leaves the work to copyFile, which reports failures
 * by throwing. Paths pass through platform::resolvePath before the file system sees them.
 */
#include "core/Files.h"

#include "core/Error.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace core {
namespace {

constexpr int kMinFolderLength = 4;
constexpr std::size_t kMaxFolders = 100;
constexpr qint64 kCopyChunk = 64 * 1024;

bool isSeparator(QChar ch) { return ch == QLatin1Char('\\') || ch == QLatin1Char('/'); }

bool isFile(const QFileInfo& info) { return info.exists() && !info.isDir(); }

[[noreturn]] void accessError() { throw Error(errc::kPathFileAccess, QStringLiteral("Path/File access error")); }

// The content goes to QSaveFile's temporary file and takes the target's place at commit(). A throw
// before that discards it and leaves an existing target untouched.
void copyFile(const QString& source, const QString& target) {
  const QFileInfo targetInfo(target);
  if (!QFileInfo(targetInfo.absolutePath()).isDir()) throw Error(errc::kPathNotFound, QStringLiteral("Path not found"));
  if (targetInfo.exists() && !targetInfo.isWritable()) accessError();

  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) accessError();
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) accessError();
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(kCopyChunk);
    // A failed read returns an empty chunk without reaching the end of the file; this check keeps
    // the loop from running on.
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) accessError();
    if (out.write(chunk) != chunk.size()) accessError();
  }
  if (!out.commit()) accessError();

  // Writing gave the target a new change time, so the source's is set after the commit. With equal
  // times, the next check-newer call sees nothing to copy.
  QFile copied(target);
  if (!copied.open(QIODevice::ReadWrite) ||
      !copied.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime))
    accessError();
}

}  // namespace

void CreateFolderTree(const QString& path) {
  std::vector<QString> folders;
  // Cuts from the end backwards: "C:\Daten\A" gives itself and then "C:\Daten", while "C:" is too
  // short. The list is then reversed because mkdir needs the parent to exist.
  for (auto end = path.size(); end > 0 && folders.size() < kMaxFolders; --end) {
    if (end != path.size() && !isSeparator(path[end])) continue;
    if (end >= kMinFolderLength) folders.push_back(path.left(end));
  }
  std::reverse(folders.begin(), folders.end());
  for (const QString& folder : folders) QDir().mkdir(platform::resolvePath(folder));
}

void CopyIfNewer(const QString& sourceFolder, const QString& targetFolder, const QString& targetName, bool checkNewer,
                 bool overwrite, const QString& sourceName) {
  // Folder and name are joined as they are, so both folders must end in a separator.
  const QString source = platform::resolvePath(sourceFolder + (sourceName.isEmpty() ? targetName : sourceName));
  const QString target = platform::resolvePath(targetFolder + targetName);
  const QFileInfo sourceInfo(source);
  const QFileInfo targetInfo(target);
  const bool sourceExists = isFile(sourceInfo);
  const bool targetExists = isFile(targetInfo);
  // The times are compared only when both files exist; equal times do not count as newer.
  const bool newer =
      checkNewer && sourceExists && targetExists && sourceInfo.lastModified() > targetInfo.lastModified();
  if ((sourceExists && overwrite) || newer || (sourceExists && !targetExists)) copyFile(source, target);
}

QString FileDateText(const QString& path) {
  QFile file(platform::resolvePath(path));
  // Opening serves as the test that the file can be read; the date itself comes from its file
  // information.
  if (!file.open(QIODevice::ReadOnly)) {
    platform::dialogs().systemBox(QStringLiteral("Die Datei wurde nicht gefunden"), QStringLiteral("Fehler"));
    return {};
  }
  const QDate day = QFileInfo(file).lastModified().toLocalTime().date();
  return QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
}

}  // namespace core
