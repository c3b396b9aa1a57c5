#include "setup/FileOrders.h"

#include "platform/FileVersion.h"
#include "platform/PresenceLock.h"
#include "platform/Processes.h"
#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace setup {
namespace {

StepError systemError(int number, const QString& file) {
  const int code = errno;
  const bool permission = code == EACCES || code == EPERM || code == EROFS;
  return {permission ? kErrPermissionDenied : number,
          file + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char(')')};
}

// An open descriptor, closed on every path.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  bool close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

}  // namespace

bool OrdnerErstellen(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  // Every level from the root down, each made 0755 less the umask.
  for (qsizetype slash = clean.indexOf(QLatin1Char('/'), 1); ; slash = clean.indexOf(QLatin1Char('/'), slash + 1)) {
    const QString level = slash < 0 ? clean : clean.left(slash);
    if (::mkdir(QFile::encodeName(level).constData(), 0755) != 0 && errno != EEXIST) return false;
    if (slash < 0) break;
  }
  return QFileInfo(clean).isDir();
}

bool FileExists(const QString& file) { return QFileInfo::exists(file); }

QString GetFileVersionString(const QString& file) {
  const auto version = platform::fileVersion(file);
  if (!version) return {};
  QStringList parts;
  for (const int part : *version) parts << QString::number(part);
  return parts.join(QLatin1Char('.'));
}

qint64 VersionNumber(const QString& text) {
  constexpr qint64 kWeights[] = {1000000, 10000, 1000, 1};
  const QStringList parts = text.split(QLatin1Char('.'));
  qint64 number = 0;
  // A part beyond a 32-bit number counts 0 like a non-numeric one, so the sum cannot overflow.
  for (int i = 0; i < 4 && i < parts.size(); ++i) number += static_cast<qint64>(parts.at(i).toInt()) * kWeights[i];
  return number;
}

std::optional<int> fileInUse(const QString& file) {
  if (platform::processOfProgramFile(file)) return kErrPermissionDenied;
  if (QFileInfo::exists(platform::PresenceLock::lockFilePath(file)) && QFileInfo::exists(file)) {
    const auto lock = platform::PresenceLock::acquire(file, platform::PresenceLock::Mode::Exclusive);
    if (!lock.ok() && lock.error().kind == platform::DbErrorKind::ExclusiveByOther) return kErrPathFileAccess;
  }
  return std::nullopt;
}

std::optional<StepError> copyOrderFile(const QString& source, const QString& target) {
  const QByteArray sourceName = QFile::encodeName(source);
  Descriptor in(::open(sourceName.constData(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return StepError{kErrFileNotFound, source};

  QByteArray staged = QFile::encodeName(platform::besideTarget(target, QStringLiteral(".XXXXXX")));
  Descriptor out(::mkostemp(staged.data(), O_CLOEXEC));
  if (out.get() < 0) return systemError(kErrDeviceIo, target);
  auto fail = [&](int number) {
    StepError error = systemError(number, target);
    ::unlink(staged.constData());
    return error;
  };
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(kErrDeviceIo);
    }
    if (!writeAll(out.get(), buffer, got)) return fail(kErrDeviceIo);
  }
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (::fchmod(out.get(), info.st_mode & 0755) != 0 || ::futimens(out.get(), times) != 0 || !out.close())
    return fail(kErrDeviceIo);
  if (::rename(staged.constData(), QFile::encodeName(target).constData()) != 0) return fail(kErrDeviceIo);
  return std::nullopt;
}

bool isProgramName(const QString& fileName, const QString& file) {
  if (fileName.endsWith(QLatin1String("exe"), Qt::CaseInsensitive)) return true;
  struct stat info {};
  return ::stat(QFile::encodeName(file).constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

}  // namespace setup
