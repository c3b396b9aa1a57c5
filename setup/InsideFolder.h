#pragma once

#include "setup/FileOrders.h"
#include "setup/Installation.h"

#include <QString>

#include <optional>
#include <variant>

#include <sys/stat.h>

// A target folder of the order run, opened level by level from the program or the data
// folder without following a symbolic link. The installer runs as root while members of the
// data group may change the data folder: a level swapped for a link after the run's check is
// refused at the moment a step acts, and every file is made, replaced and removed relative to
// the opened folder, so no step reaches outside it.
namespace setup {

class InsideFolder {
 public:
  InsideFolder(const InsideFolder&) = delete;
  InsideFolder& operator=(const InsideFolder&) = delete;
  InsideFolder(InsideFolder&& other) noexcept;
  InsideFolder& operator=(InsideFolder&& other) noexcept;
  ~InsideFolder();

  // Opens the folder below the program or the data folder of the installation. Each level is
  // found without regard to case, as the path resolver finds it; a missing level is made
  // (0755 less the umask) when `create` is set, else the result is nothing and no error.
  // Errors are worded in the installer's language (1 German, 2 French, 3 Italian).
  struct Opened;
  static Opened open(const QString& folder, const Installation& installation, bool create, int language);

  // The folder as a path, for messages and the lookups that only read.
  const QString& path() const { return path_; }
  // The name of an entry as the folder holds it (found without regard to case), else the name.
  QString entryName(const QString& name) const;
  // The entry itself, a link not followed.
  std::optional<struct stat> entry(const QString& name) const;

  // Writes the source whole into a hidden file of this folder, flushes it to the disk and
  // renames it over the entry. A replaced file keeps its owner, group and mode; a new one
  // takes the folder's group and the mode of the files beside it (the source's when there
  // are none), with execute rights where the source has them. The copy keeps the source's
  // access and modification times.
  std::optional<StepError> copyFrom(const QString& source, const QString& name) const;
  // Removes the entry (a link itself, never what it leads to); false when nothing was removed.
  bool remove(const QString& name) const;

 private:
  InsideFolder(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
  mode_t newFileMode(const QString& name, mode_t sourceMode) const;

  int fd_ = -1;
  QString path_;
};

struct InsideFolder::Opened {
  std::optional<InsideFolder> folder;
  std::optional<StepError> error;  // a level that is a link or cannot be opened or made
};

// Makes every missing level of the target folder inside the installation's folders.
InsideFolder::Opened OrdnerErstellen(const QString& folder, const Installation& installation, int language);

}  // namespace setup
