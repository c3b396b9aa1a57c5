#include "setup/InsideFolder.h"

#include "setup/OwnTexts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace setup {
namespace {

QByteArray encoded(const QString& name) { return QFile::encodeName(name); }

QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// An open descriptor, closed on every path.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  bool close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

// The names of a folder's entries, read through a descriptor of its own.
QStringList entriesOf(int folderFd) {
  QStringList names;
  const int copy = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) return names;
  DIR* listing = ::fdopendir(copy);
  if (!listing) {
    ::close(copy);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (name != QLatin1String(".") && name != QLatin1String("..")) names << name;
  }
  ::closedir(listing);
  names.sort();
  return names;
}

// The entry as spelled when it exists, else the first entry equal to it without regard to case.
QString matchingEntry(int folderFd, const QString& name) {
  struct stat info {};
  if (::fstatat(folderFd, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) return name;
  for (const QString& entry : entriesOf(folderFd))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return name;
}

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

// The installation folder the target lies in (the deeper one when both hold it) and the
// levels below it.
std::optional<std::pair<QString, QStringList>> rootAndLevels(const QString& folder, const Installation& installation) {
  const QString target = QDir::cleanPath(folder);
  std::optional<std::pair<QString, QStringList>> best;
  for (const QString& candidate : {installation.programFolder, installation.dataFolder}) {
    if (candidate.isEmpty()) continue;
    const QString root = QDir::cleanPath(QString(candidate).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const bool below = target == root || target.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/'));
    if (!below || (best && best->first.size() >= root.size())) continue;
    best = std::pair{root, target.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)};
  }
  return best;
}

}  // namespace

InsideFolder::InsideFolder(InsideFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

InsideFolder& InsideFolder::operator=(InsideFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

InsideFolder::~InsideFolder() {
  if (fd_ >= 0) ::close(fd_);
}

InsideFolder::Opened InsideFolder::open(const QString& folder, const Installation& installation, bool create,
                                        int language) {
  const auto failed = [&](const QString& path) {
    return Opened{std::nullopt, StepError{kErrPathNotFound, ownText(OwnText::FolderFailed, language).arg(path) +
                                                                QStringLiteral(" (") + systemText() + QLatin1Char(')')}};
  };
  const auto located = rootAndLevels(folder, installation);
  if (!located) return Opened{std::nullopt, StepError{kErrDeviceIo, ownText(OwnText::FolderOutside, language).arg(folder)}};
  const auto& [root, levels] = *located;
  // The program and data folders themselves are the administrator's choice and may be links.
  Descriptor current(::open(encoded(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (current.get() < 0) return errno == ENOENT && !create ? Opened{} : failed(root);
  QString path = root;
  for (const QString& level : levels) {
    if (level == QLatin1String(".")) continue;
    if (level == QLatin1String(".."))
      return Opened{std::nullopt, StepError{kErrDeviceIo, ownText(OwnText::FolderOutside, language).arg(folder)}};
    const QString name = matchingEntry(current.get(), level);
    path += QLatin1Char('/') + name;
    int next = ::openat(current.get(), encoded(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0 && errno == ENOENT) {
      if (!create) return Opened{};
      if (::mkdirat(current.get(), encoded(name).constData(), 0755) != 0 && errno != EEXIST) return failed(path);
      next = ::openat(current.get(), encoded(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (next < 0) {
      struct stat info {};
      const bool link = ::fstatat(current.get(), encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                        S_ISLNK(info.st_mode);
      if (link) return Opened{std::nullopt, StepError{kErrDeviceIo, ownText(OwnText::FolderIsLink, language).arg(path)}};
      return failed(path);
    }
    current.reset(next);
  }
  return Opened{InsideFolder(current.release(), path), std::nullopt};
}

QString InsideFolder::entryName(const QString& name) const { return matchingEntry(fd_, name); }

std::optional<struct stat> InsideFolder::entry(const QString& name) const {
  struct stat info {};
  if (::fstatat(fd_, encoded(entryName(name)).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return info;
}

mode_t InsideFolder::newFileMode(const QString& name, mode_t sourceMode) const {
  // The mode most of the regular files beside it have; the source's without write for
  // group and others when the folder has none.
  std::map<mode_t, int> modes;
  for (const QString& entry : entriesOf(fd_)) {
    struct stat info {};
    if (entry == name || entry.startsWith(QLatin1Char('.'))) continue;
    if (::fstatat(fd_, encoded(entry).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      ++modes[info.st_mode & 0666];
  }
  if (modes.empty()) return sourceMode & 0755;
  auto most = modes.begin();
  for (auto it = modes.begin(); it != modes.end(); ++it)
    if (it->second > most->second) most = it;
  mode_t mode = most->first;
  if (sourceMode & 0111) mode |= (mode & 0444) >> 2;
  return mode;
}

std::optional<StepError> InsideFolder::copyFrom(const QString& source, const QString& name) const {
  const auto systemError = [&](int number, const QString& file) {
    const int code = errno;
    const bool permission = code == EACCES || code == EPERM || code == EROFS;
    return StepError{permission ? kErrPermissionDenied : number,
                     file + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char(')')};
  };
  const QString target = path_ + QLatin1Char('/') + name;
  Descriptor in(::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return StepError{kErrFileNotFound, source};
  const auto replaced = entry(name);
  if (replaced && S_ISDIR(replaced->st_mode)) {
    errno = EISDIR;
    return systemError(kErrDeviceIo, target);
  }
  struct stat folderInfo {};
  if (::fstat(fd_, &folderInfo) != 0) return systemError(kErrDeviceIo, path_);

  QByteArray staged;
  Descriptor out(-1);
  for (int attempt = 0; attempt < 100 && out.get() < 0; ++attempt) {
    staged = encoded(QLatin1Char('.') + name + QLatin1Char('.') +
                     QString::number(QRandomGenerator::system()->generate64(), 36));
    out.reset(::openat(fd_, staged.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0 && errno != EEXIST) break;
  }
  if (out.get() < 0) return systemError(kErrDeviceIo, target);
  const auto fail = [&](int number) {
    StepError error = systemError(number, target);
    ::unlinkat(fd_, staged.constData(), 0);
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
  const bool keeps = replaced && S_ISREG(replaced->st_mode);
  const uid_t owner = keeps ? replaced->st_uid : ::geteuid();
  const gid_t group = keeps ? replaced->st_gid : folderInfo.st_gid;
  const mode_t mode = keeps ? (replaced->st_mode & 0777) : newFileMode(name, info.st_mode);
  // Without root the owner cannot be given away; the group then stays the folder's if it can.
  if (::fchown(out.get(), owner, group) != 0 && ::fchown(out.get(), static_cast<uid_t>(-1), group) != 0 && errno != EPERM)
    return fail(kErrDeviceIo);
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (::fchmod(out.get(), mode) != 0 || ::futimens(out.get(), times) != 0 || ::fsync(out.get()) != 0 || !out.close())
    return fail(kErrDeviceIo);
  if (::renameat(fd_, staged.constData(), fd_, encoded(name).constData()) != 0) return fail(kErrDeviceIo);
  ::fsync(fd_);
  return std::nullopt;
}

bool InsideFolder::remove(const QString& name) const {
  return ::unlinkat(fd_, encoded(entryName(name)).constData(), 0) == 0;
}

InsideFolder::Opened OrdnerErstellen(const QString& folder, const Installation& installation, int language) {
  return InsideFolder::open(folder, installation, true, language);
}

}  // namespace setup
