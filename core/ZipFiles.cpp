/*
 * Builds a ZIP archive under a temporary name and renames it over the target once it has been read
 * back. ZipFiles checks the input files first, pack creates, fills and closes the archive, and
 * listsEvery reopens it to compare the names. Errors come back as libzip numbers, and a failure
 * after packing removes the temporary file.
 */
#include "core/Zip.h"

#include "core/Globals.h"
#include "core/ZipHandle.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace core {
namespace {

constexpr int kTempNameAttempts = 16;

std::filesystem::path nativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

void removeFile(const QString& path) {
  std::error_code ignored;
  std::filesystem::remove(nativePath(path), ignored);
}

// A new archive at a free name beside the target; its path lands in `tempPath`.
ZipHandle createBeside(const QString& target, QString& tempPath, int& error) {
  ZipHandle archive;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    // Eight hex digits make the name, such as "a.zip.0012ab34.tmp". Staying in the target's folder
    // lets the later rename work without copying between file systems.
    tempPath = target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    archive = openZip(tempPath, ZIP_CREATE | ZIP_EXCL, error);
    // Only a name already taken is worth another try; other errors would come again.
    if (archive || error != ZIP_ER_EXISTS) break;
  }
  if (!archive) tempPath.clear();
  return archive;
}

int addMember(zip_t* archive, const QString& file, const QString& name) {
  zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
  if (!source) return zipError(archive);
  // Without an overwrite flag a name already in the archive is refused, so two files with the same
  // base name from different folders make the whole call fail.
  const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // libzip takes over the source only when the add succeeds; after a failure it must be freed
    // here.
    zip_source_free(source);
    return zipError(archive);
  }
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0)
    return zipError(archive);
  return ZIP_ER_OK;
}

// True when the written archive opens and holds exactly the names, in order.
bool listsEvery(const QString& path, const QStringList& names) {
  int error = ZIP_ER_OK;
  const ZipHandle archive = openZip(path, ZIP_RDONLY | ZIP_CHECKCONS, error);
  if (!archive || zip_get_num_entries(archive.get(), 0) != names.size()) return false;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name || QString::fromUtf8(name) != names[i]) return false;
  }
  return true;
}

// Packs the files into a new archive at tempPath; 0 or libzip's error number. The file
// exists only after success: libzip writes nothing before the close, and a failed close
// removes what it wrote.
int pack(const QStringList& files, const QStringList& names, const QString& target, QString& tempPath) {
  int error = ZIP_ER_OK;
  ZipHandle archive = createBeside(target, tempPath, error);
  if (!archive) return error != ZIP_ER_OK ? error : ZIP_ER_TMPOPEN;
  for (qsizetype i = 0; i < files.size(); ++i) {
    error = addMember(archive.get(), files[i], names[i]);
    // Returning destroys the handle, which discards the archive unwritten.
    if (error != ZIP_ER_OK) return error;
  }
  return closeZip(archive);
}

}  // namespace

int ZipFiles(int count, const QString& archivePath, const FileNameRecord& fileNames) {
  enterProc(QStringLiteral("ZipFiles"));
  if (count <= 0 || count > fileNames.size()) return ZIP_ER_INVAL;

  QStringList files;
  QStringList names;
  for (const QString& fileName : fileNames.first(count)) {
    const QFileInfo info(platform::resolvePath(fileName));
    if (!info.isFile() || !info.isReadable()) return ZIP_ER_NOENT;
    files << info.filePath();
    names << info.fileName();
  }

  const QString target = platform::resolvePath(archivePath);
  QString tempPath;
  if (const int error = pack(files, names, target, tempPath); error != ZIP_ER_OK) return error;

  int error = ZIP_ER_OK;
  if (!listsEvery(tempPath, names)) {
    error = ZIP_ER_INCONS;
  } else {
    std::error_code renameError;
    // The rename replaces an existing target, so the old archive stays in place until the new one
    // is complete and checked.
    std::filesystem::rename(nativePath(tempPath), nativePath(target), renameError);
    if (renameError) error = ZIP_ER_RENAME;
  }
  if (error != ZIP_ER_OK) removeFile(tempPath);
  return error;
}

}  // namespace core
