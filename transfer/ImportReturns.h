#pragma once

#include <QString>

#include <cstdint>
#include <set>

namespace platform {
class Database;
}

// The import of returns: each return of a source database (an export file, or the client
// database of a previous data folder) is merged with its client into the client database,
// its dependent rows and its form data into the form-data database of its canton and year.
// Clients and returns already present are found by GUI and updated; others are added.
namespace transfer {

struct ImportSettings {
  std::uint8_t mode = 3;          // 3 export file, 1 previous data folder
  std::int32_t exportfileId = 0;  // the file's register key: the prefix of synthetic GUIs
  bool sourceHasGui = true;       // the source's A_SteuerPflV has a GUI column
  bool takeStaff = false;         // case workers and mandate leaders are taken over
  QString previousFolder;         // mode 1: the previous data folder, ending in "/"
};

enum class ImportOutcome {
  Imported,  // written
  Kept,      // the newer target was kept, or the user may not change it
  Left,      // failed and left out on the user's choice
  Aborted,   // failed and the user ended the import
};

class ReturnImport {
 public:
  ReturnImport(platform::Database& kunde, platform::Database& source, ImportSettings settings);

  // Imports one source return in one transaction per database it touches, form data
  // committed first. A failure rolls the return back and asks: Retry, Ignore or Abort.
  ImportOutcome ImportMandant(qint64 sourceReturnId);

 private:
  ImportOutcome importOnce(qint64 sourceReturnId);

  platform::Database& kunde_;
  platform::Database& source_;
  ImportSettings settings_;
  int remembered_ = 0;  // the last answer to the overwrite question
  std::set<QString> reported_;
};

}  // namespace transfer
