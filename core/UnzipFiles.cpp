#include "core/Zip.h"

#include "core/Globals.h"
#include "core/ZipHandle.h"
#include "core/ZipListing.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>
#include <optional>

namespace core {
namespace {

constexpr int kStyleCritical = 16;
constexpr int kStyleYesNoCancelQuestion = 35;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerNo = 7;
constexpr zip_uint32_t kUnixTypeMask = 0170000;
constexpr zip_uint32_t kUnixSymlink = 0120000;
constexpr zip_int64_t kReadChunk = 64 * 1024;

struct Options {
  bool promptOverwrite = false;
  bool overwriteAll = false;
  bool keepFolders = false;
  QStringList exclude;
};

bool isSeparator(QChar ch) { return ch == QLatin1Char('/') || ch == QLatin1Char('\\'); }

bool isExcluded(const QString& name, const QStringList& exclude) { return exclude.contains(name, Qt::CaseInsensitive); }

bool isSymlink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return false;
  return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & kUnixTypeMask) == kUnixSymlink;
}

// The name's folder and file parts without "." parts; nothing when the name is absolute,
// starts with a drive letter or climbs with "..".
std::optional<QStringList> safeParts(const QString& name) {
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
  if (name.isEmpty() || isSeparator(name.front()) || drive.match(name).hasMatch()) return std::nullopt;
  QStringList parts;
  for (const QString& part : name.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
    if (part == QLatin1String("..")) return std::nullopt;
    if (part != QLatin1String(".")) parts << part;
  }
  return parts;
}

std::optional<QString> memberName(zip_t* archive, zip_uint64_t index) {
  const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
  if (!name) return std::nullopt;
  return QString::fromUtf8(name);
}

class Extraction {
 public:
  Extraction(zip_t* archive, QString target, Options options)
      : archive_(archive), target_(std::move(target)), options_(std::move(options)) {}

  int run() {
    if (!QDir().mkpath(target_)) return ZIP_ER_OPEN;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) note(member(static_cast<zip_uint64_t>(i)));
    return result_;
  }

 private:
  void note(int error) {
    if (result_ == ZIP_ER_OK) result_ = error;
  }

  int member(zip_uint64_t index) {
    const std::optional<QString> stored = memberName(archive_, index);
    if (!stored) return zipError(archive_);
    const QString& name = *stored;
    if (isExcluded(name, options_.exclude)) return ZIP_ER_OK;
    const std::optional<QStringList> parts = safeParts(name);
    if (!parts || isSymlink(archive_, index)) return kUnsafeMember;
    if (parts->isEmpty()) return ZIP_ER_OK;

    if (isSeparator(name.back())) return options_.keepFolders ? makeFolders(*parts) : ZIP_ER_OK;

    QStringList folders = options_.keepFolders ? *parts : QStringList();
    const QString fileName = parts->back();
    if (!folders.isEmpty()) folders.removeLast();
    if (const int error = makeFolders(folders); error != ZIP_ER_OK) return error;

    const QString relative =
        folders.isEmpty() ? fileName : folders.join(QLatin1Char('/')) + QLatin1Char('/') + fileName;
    const QString path = target_ + QLatin1Char('/') + relative;
    const QFileInfo info(path);
    if (info.isSymLink()) return kUnsafeMember;
    if (info.exists() && !mayReplace(relative)) return ZIP_ER_OK;
    return write(index, path);
  }

  // Makes the folders below the target one by one; a symbolic link on the way could lead
  // outside the target and refuses the member.
  int makeFolders(const QStringList& folders) const {
    QString path = target_;
    for (const QString& folder : folders) {
      path += QLatin1Char('/') + folder;
      const QFileInfo info(path);
      if (info.isSymLink()) return kUnsafeMember;
      if (!info.isDir() && !QDir().mkdir(path)) return ZIP_ER_OPEN;
    }
    return ZIP_ER_OK;
  }

  bool mayReplace(const QString& relative) {
    if (options_.overwriteAll) return true;
    if (!options_.promptOverwrite || replaceNoMore_) return false;
    const int answer = DllRep(relative);
    if (answer == kKeepAllFiles) replaceNoMore_ = true;
    return answer == kReplaceFile;
  }

  // Writes the member to a temporary file beside the path and renames it when complete.
  int write(zip_uint64_t index, const QString& path) {
    const ZipFileHandle in(zip_fopen_index(archive_, index, 0));
    if (!in) return zipError(archive_);
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) return ZIP_ER_OPEN;
    std::array<char, kReadChunk> buffer{};
    for (;;) {
      const zip_int64_t read = zip_fread(in.get(), buffer.data(), buffer.size());
      if (read < 0) return zip_error_code_zip(zip_file_get_error(in.get()));
      if (read == 0) break;
      if (out.write(buffer.data(), read) != read) return ZIP_ER_WRITE;
    }
    if (!out.commit()) return ZIP_ER_WRITE;
    setModified(index, path);
    return ZIP_ER_OK;
  }

  void setModified(zip_uint64_t index, const QString& path) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_MTIME)) return;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
      file.setFileTime(QDateTime::fromSecsSinceEpoch(stat.mtime), QFileDevice::FileModificationTime);
  }

  zip_t* archive_;
  QString target_;
  Options options_;
  bool replaceNoMore_ = false;
  int result_ = ZIP_ER_OK;
};

int list(zip_t* archive, const QStringList& exclude) {
  resetUnzipListing();
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const std::optional<QString> name = memberName(archive, index);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (!name || zip_stat_index(archive, index, 0, &stat) != 0) return zipError(archive);
    if (isExcluded(*name, exclude)) continue;
    ReceiveDllMessage({*name, stat.size, QDateTime::fromSecsSinceEpoch(stat.mtime)});
  }
  return ZIP_ER_OK;
}

}  // namespace

int DllRep(const QString& fileName) {
  enterProc(QStringLiteral("DllRep"));
  const int answer =
      platform::dialogs().msgBoxVLM(QStringLiteral("Datei '%1' überschreiben?").arg(fileName),
                                    kStyleYesNoCancelQuestion, QStringLiteral("Unzip - Zieldatei bereits vorhanden"));
  if (answer == kAnswerNo) return kKeepFile;
  if (answer == kAnswerCancel) return kKeepAllFiles;
  return kReplaceFile;
}

void UnzipFiles(const QString& archivePath, const QString& targetFolder, bool promptOverwrite, bool overwriteAll,
                bool verboseListing, bool keepFolders, [[maybe_unused]] int includeCount,
                const FileNameRecord& exclude) {
  enterProc(QStringLiteral("UnzipFiles"));
  int error = ZIP_ER_OK;
  const ZipHandle archive = openZip(platform::resolvePath(archivePath), ZIP_RDONLY, error);
  if (archive) {
    if (verboseListing) {
      error = list(archive.get(), exclude);
    } else {
      Extraction extraction(archive.get(), QDir::cleanPath(platform::resolvePath(targetFolder)),
                            {promptOverwrite, overwriteAll, keepFolders, exclude});
      error = extraction.run();
    }
  }
  if (error != ZIP_ER_OK)
    platform::dialogs().msgBoxVLM(QStringLiteral("Rückgabewert von windll_unzip: %1").arg(error), kStyleCritical,
                                  QStringLiteral("windll_unzip"));
}

}  // namespace core
