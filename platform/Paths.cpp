#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace platform {
namespace {

QString& programFolderOverride() {
  static QString folder;
  return folder;
}

// The entries of a folder by their case-folded names (the first in listing order for names
// that differ only in case), as listed when the folder's modification time was `modified`.
struct Listing {
  std::filesystem::file_time_type modified;
  QHash<QString, QString> byFolded;
};

// Folders listed before; a listing is used again only while the folder's modification time is
// the one it was listed at, and only when that time lay a second or more before the listing,
// so that a change in the same clock tick cannot go unseen. While a lookup batch runs, a
// folder changed in the last second is listed once for all its lookups.
class Listings {
 public:
  QString find(const QString& base, const QString& segment) {
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(base).toStdString());
    const auto modified = std::filesystem::last_write_time(folder, error);
    if (error) return {};
    const std::lock_guard lock(mutex_);
    for (const QHash<QString, Listing>* listings : {&listings_, &batchListings_}) {
      const auto known = listings->constFind(base);
      if (known != listings->constEnd() && known->modified == modified)
        return known->byFolded.value(segment.toCaseFolded());
    }
    Listing listing{modified, {}};
    const QStringList entries =
        QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
      const QString folded = entry.toCaseFolded();
      if (!listing.byFolded.contains(folded)) listing.byFolded.insert(folded, entry);
    }
    const QString found = listing.byFolded.value(segment.toCaseFolded());
    const auto settled = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);
    if (modified < settled) {
      if (listings_.size() >= kMostFolders) listings_.clear();
      listings_.insert(base, std::move(listing));
    } else {
      listings_.remove(base);
      if (batchDepth_ > 0) batchListings_.insert(base, std::move(listing));
    }
    return found;
  }

  void beginBatch() {
    const std::lock_guard lock(mutex_);
    ++batchDepth_;
  }

  void endBatch() {
    const std::lock_guard lock(mutex_);
    if (batchDepth_ > 0 && --batchDepth_ == 0) batchListings_.clear();
  }

 private:
  static constexpr qsizetype kMostFolders = 512;
  std::mutex mutex_;
  QHash<QString, Listing> listings_;
  QHash<QString, Listing> batchListings_;
  int batchDepth_ = 0;
};

Listings& listings() {
  static Listings cache;
  return cache;
}

// The entry of `dir` whose name equals `segment` without regard to case; an exact match wins.
QString findEntry(const QString& dir, const QString& segment) {
  const QString base = dir.isEmpty() ? QStringLiteral(".") : dir;
  if (QFileInfo::exists(base + QLatin1Char('/') + segment)) return segment;
  return listings().find(base, segment);
}

}  // namespace

PathLookupBatch::PathLookupBatch() { listings().beginBatch(); }
PathLookupBatch::~PathLookupBatch() { listings().endBatch(); }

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
  // A missing file in a folder that exists as spelled: only its own name is looked for.
  const QString last = segments.isEmpty() ? QString() : segments.last();
  if (segments.size() > 1 && last != QLatin1String(".") && last != QLatin1String("..")) {
    const QString folder = current + segments.first(segments.size() - 1).join(QLatin1Char('/'));
    if (QFileInfo(folder).isDir()) {
      const QString found = listings().find(folder, last);
      current = folder + QLatin1Char('/') + (found.isEmpty() ? last : found);
      if (trailing) current += QLatin1Char('/');
      return current;
    }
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
