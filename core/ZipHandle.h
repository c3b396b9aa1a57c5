#pragma once

#include <QFile>
#include <QString>

#include <zip.h>

#include <memory>

// Owning handles of libzip's archive and member objects.
namespace core {

struct ZipDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// An open archive; dropped without writing unless closed with closeZip.
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileClose>;

// Opens the archive with libzip's flags; the error number lands in `error` on failure.
inline ZipHandle openZip(const QString& path, int flags, int& error) {
  error = ZIP_ER_OK;
  return ZipHandle(zip_open(QFile::encodeName(path).constData(), flags, &error));
}

// The archive's pending error number.
inline int zipError(zip_t* archive) { return zip_error_code_zip(zip_get_error(archive)); }

// Writes the archive and frees it; on failure it stays open and the error number is returned.
inline int closeZip(ZipHandle& archive) {
  if (zip_close(archive.get()) != 0) {
    const int error = zipError(archive.get());
    return error != ZIP_ER_OK ? error : ZIP_ER_CLOSE;
  }
  archive.release();
  return ZIP_ER_OK;
}

}  // namespace core
