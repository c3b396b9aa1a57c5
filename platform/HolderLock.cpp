/*
 * Builds a lock from a file that carries its holder's details and an flock on the open descriptor.
 * acquire() either publishes a new file through a hard link or takes over one whose flock is free;
 * the Held inside the result keeps descriptor and path together until its destruction removes the
 * file. Since a path can be unlinked and made anew between two calls, takeover and removal first
 * get the flock and then check that the path still names the locked file.
 */
#include "platform/HolderLock.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto kDateTime = "yyyy-MM-ddTHH:mm:ss";

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// One line per field: user, computer, process, time.
QByteArray contentOf(const LockHolder& holder) {
  QStringList lines;
  // A line break inside a name would shift the fields after it, which holderIn() finds by their
  // line.
  for (QString field : {holder.user, holder.computer}) lines << field.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
  lines << QString::number(holder.process) << holder.since.toString(QLatin1String(kDateTime));
  return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Reading ends at the end of the file, at an error or past 16 KiB; absent lines give empty names,
// process 0 and an invalid time.
LockHolder holderIn(int fd) {
  QByteArray bytes;
  char buffer[1024];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got <= 0 || bytes.size() > 16 * 1024) break;
    bytes.append(buffer, got);
    at += got;
  }
  const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
  LockHolder holder;
  holder.user = lines.value(0);
  holder.computer = lines.value(1);
  holder.process = lines.value(2).toLongLong();
  holder.since = QDateTime::fromString(lines.value(3), QLatin1String(kDateTime));
  return holder;
}

bool writeAll(int fd, const QByteArray& bytes) {
  if (::ftruncate(fd, 0) != 0) return false;
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t put = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
    if (put <= 0) return false;
    done += put;
  }
  return ::fsync(fd) == 0;
}

// Whether the path still names the file open on the descriptor.
bool stillNamed(int fd, const QString& path) {
  struct stat held {};
  struct stat named {};
  // Device and inode together identify a file. The open descriptor keeps its inode from being
  // reused, so a file made anew under the same name compares unequal.
  return ::fstat(fd, &held) == 0 && ::stat(encoded(path).constData(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

struct HolderLock::Held {
  int fd = -1;
  QString path;
  Held(int descriptor, QString named) : fd(descriptor), path(std::move(named)) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (fd < 0) return;
    // Unlinked before the close, while the flock still keeps others out: afterwards another
    // program could have taken the file over and would lose it.
    if (stillNamed(fd, path)) ::unlink(encoded(path).constData());
    ::close(fd);  // releases the flock
  }
};

HolderLock::HolderLock(std::unique_ptr<Held> held) : held_(std::move(held)) {}
// Defaulted here because unique_ptr needs the complete Held to delete it; move assignment releases
// the lock held until then.
HolderLock::HolderLock(HolderLock&&) noexcept = default;
HolderLock& HolderLock::operator=(HolderLock&&) noexcept = default;
HolderLock::~HolderLock() = default;

std::optional<HolderLock> HolderLock::acquire(const QString& path, const LockHolder& me, std::optional<LockHolder>* other) {
  const QByteArray content = contentOf(me);
  // A further round follows when the existing file vanished or was replaced between two steps;
  // after eight the lock is given up with `other` untouched.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // A new lock: written and locked under a private name, then linked in place, so that no
    // other program ever sees it empty or unlocked.
    const QString draft = path + QStringLiteral(".%1.%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
    // The draft lies beside the final path, as a hard link cannot cross file systems. O_CLOEXEC
    // keeps programs started from here from inheriting the descriptor, and the flock with it.
    const int fd = ::open(encoded(draft).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    const bool ready = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && writeAll(fd, content);
    // link() fails with EEXIST rather than replace a file, so of several programs racing for the
    // path one wins.
    const bool linked = ready && ::link(encoded(draft).constData(), encoded(path).constData()) == 0;
    // Saved at once, because the unlink and close that follow may change errno.
    const int linkError = errno;
    ::unlink(encoded(draft).constData());
    if (linked) return HolderLock(std::make_unique<Held>(fd, path));
    ::close(fd);
    if (!ready || linkError != EEXIST) return std::nullopt;

    // One exists: held while its program runs, or left behind.
    const int existing = ::open(encoded(path).constData(), O_RDWR | O_CLOEXEC);
    if (existing < 0) {
      if (errno == ENOENT) continue;  // released meanwhile
      return std::nullopt;
    }
    // Read before the flock is tried, so that a lock in use can still name its holder.
    const LockHolder found = holderIn(existing);
    if (::flock(existing, LOCK_EX | LOCK_NB) != 0) {
      ::close(existing);
      if (other) *other = found;
      return std::nullopt;
    }
    if (!stillNamed(existing, path)) {  // released and made anew meanwhile
      ::close(existing);
      continue;
    }
    // Unlocked here: its program has ended, if it ran on this computer. A lock of another
    // computer cannot be judged from here.
    if (found.computer != me.computer) {
      ::close(existing);
      if (other) *other = found;
      return std::nullopt;
    }
    // Rewritten in place: the path stays occupied during the takeover, and other programs' link()
    // keeps failing.
    if (!writeAll(existing, content)) {
      ::close(existing);
      return std::nullopt;
    }
    return HolderLock(std::make_unique<Held>(existing, path));
  }
  return std::nullopt;
}

// The flock is held across the unlink, so nobody can take the file over in between. The computer
// named in the file is not compared.
bool HolderLock::remove(const QString& path) {
  const int fd = ::open(encoded(path).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  if (stillNamed(fd, path)) ::unlink(encoded(path).constData());
  ::close(fd);
  return true;
}

// The user is the first non-empty of the given name, USER, LOGNAME and the account name of the
// user id.
LockHolder thisProgram(const QString& user) {
  LockHolder me;
  me.user = user.trimmed();
  for (const char* variable : {"USER", "LOGNAME"})
    if (me.user.isEmpty()) me.user = qEnvironmentVariable(variable).trimmed();
  if (me.user.isEmpty()) {
    if (const passwd* account = ::getpwuid(::getuid())) me.user = QString::fromLocal8Bit(account->pw_name);
  }
  me.computer = QSysInfo::machineHostName();
  me.process = QCoreApplication::applicationPid();
  me.since = clock::now();
  return me;
}

}  // namespace platform
