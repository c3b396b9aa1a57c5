#include "admin/GroupAccess.h"

#include <QFile>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace admin {

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

class Acl {
 public:
  explicit Acl(acl_t acl) : acl_(acl) {}
  ~Acl() {
    if (acl_) acl_free(acl_);
  }
  Acl(const Acl&) = delete;
  Acl& operator=(const Acl&) = delete;
  acl_t get() const { return acl_; }
  acl_t* address() { return &acl_; }

 private:
  acl_t acl_;
};

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Adds the permissions for the group to the list (to an entry it has, or a new one) and
// computes the mask again; false when a call fails.
bool addGroupEntry(Acl& acl, gid_t group, bool execute) {
  acl_entry_t entry = nullptr;
  bool found = false;
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl.get(), which, &entry) == 1; which = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    if (acl_get_tag_type(entry, &tag) != 0) return false;
    if (tag != ACL_GROUP) continue;
    auto* qualifier = static_cast<gid_t*>(acl_get_qualifier(entry));
    const bool same = qualifier && *qualifier == group;
    acl_free(qualifier);
    if (same) {
      found = true;
      break;
    }
  }
  if (!found) {
    if (acl_create_entry(acl.address(), &entry) != 0 || acl_set_tag_type(entry, ACL_GROUP) != 0 ||
        acl_set_qualifier(entry, &group) != 0)
      return false;
  }
  acl_permset_t permissions;
  if (acl_get_permset(entry, &permissions) != 0) return false;
  if (!found) acl_clear_perms(permissions);
  acl_add_perm(permissions, ACL_READ);
  acl_add_perm(permissions, ACL_WRITE);
  if (execute) acl_add_perm(permissions, ACL_EXECUTE);
  return acl_set_permset(entry, permissions) == 0 && acl_calc_mask(acl.address()) == 0 && acl_valid(acl.get()) == 0;
}

class Walk {
 public:
  Walk(gid_t group, GroupAccessReport& report) : group_(group), report_(report) {}

  // The object open at fd (a folder or a regular file) and, for a folder, all below it.
  void grant(int fd, const struct stat& status, const QString& path) {
    const bool folder = S_ISDIR(status.st_mode);
    if (!folder && status.st_nlink > 1) {
      report_.passedOver << path;
      return;
    }
    const bool execute = folder || (status.st_mode & S_IXUSR) != 0;
    Acl access(acl_get_fd(fd));
    if (!access.get() || !addGroupEntry(access, group_, execute) || acl_set_fd(fd, access.get()) != 0) {
      report_.failures << QStringLiteral("%1: %2").arg(path, systemError());
      return;
    }
    if (!folder) return;
    // The default list of the folder, reached through its descriptor so no link is followed.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    acl_t existing = acl_get_file(self.constData(), ACL_TYPE_DEFAULT);
    if (existing && acl_entries(existing) == 0) {
      acl_free(existing);
      existing = nullptr;
    }
    // A folder without defaults starts them from its own permissions.
    Acl defaults(existing ? existing : acl_from_mode(status.st_mode & 0777));
    if (!defaults.get() || !addGroupEntry(defaults, group_, true) ||
        acl_set_file(self.constData(), ACL_TYPE_DEFAULT, defaults.get()) != 0) {
      report_.failures << QStringLiteral("%1: %2").arg(path, systemError());
      return;
    }
    below(fd, path);
  }

 private:
  void below(int folderFd, const QString& path) {
    const int listFd = ::dup(folderFd);
    DIR* list = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!list) {
      if (listFd >= 0) ::close(listFd);
      report_.failures << QStringLiteral("%1: %2").arg(path, systemError());
      return;
    }
    while (const dirent* item = ::readdir(list)) {
      const char* name = item->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      const QString child = path + QLatin1Char('/') + QFile::decodeName(name);
      struct stat linkStatus {};
      if (::fstatat(folderFd, name, &linkStatus, AT_SYMLINK_NOFOLLOW) != 0) {
        report_.failures << QStringLiteral("%1: %2").arg(child, systemError());
        continue;
      }
      if (!S_ISDIR(linkStatus.st_mode) && !S_ISREG(linkStatus.st_mode)) continue;
      const Fd fd(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
      struct stat status {};
      if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        report_.failures << QStringLiteral("%1: %2").arg(child, systemError());
        continue;
      }
      // Replaced between the look and the open: left alone.
      if (status.st_dev != linkStatus.st_dev || status.st_ino != linkStatus.st_ino) continue;
      grant(fd.get(), status, child);
    }
    ::closedir(list);
  }

  gid_t group_;
  GroupAccessReport& report_;
};

}  // namespace

GroupAccessReport grantGroupAccess(const QString& folder, gid_t group) {
  GroupAccessReport report;
  const Fd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
    report.failures << QStringLiteral("%1: %2").arg(folder, systemError());
    return report;
  }
  Walk(group, report).grant(fd.get(), status, folder);
  return report;
}

}  // namespace admin
