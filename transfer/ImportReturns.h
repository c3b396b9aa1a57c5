#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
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
  Left,      // not written: failed and left out, or declined as a second client of its number
  Aborted,   // failed and the user ended the import
};

class ReturnImport {
 public:
  ReturnImport(platform::Database& kunde, platform::Database& source, ImportSettings settings);

  // Imports one source return in one transaction per database it touches, the client
  // database committed first. A failed step is taken back alone and asks: Retry repeats it,
  // Ignore leaves it out and goes on with the rest of the return, Abort ends the import. A
  // return whose client or return row cannot be written is not imported at all (Left).
  ImportOutcome ImportMandant(qint64 sourceReturnId);

 private:
  ImportOutcome importOnce(qint64 sourceReturnId);
  // Runs one step, inside a savepoint of db when given; false when it failed and was ignored.
  bool runStep(platform::Database* db, const std::function<void()>& work);
  // The client database's key of the case worker or mandate leader the source value names.
  QVariant staffKey(const QString& staff, const QVariant& value);

  platform::Database& kunde_;
  platform::Database& source_;
  ImportSettings settings_;
  int remembered_ = 0;  // the last answer to the overwrite question
  std::set<QString> reported_;
};

}  // namespace transfer
