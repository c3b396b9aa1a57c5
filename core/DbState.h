#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "core/RecordCache.h"

#include <QString>

#include <functional>
#include <optional>

// The program's open databases and the one way they are opened.
namespace core {

// Opens an existing database file; a test puts its own in to simulate faults.
using DbOpener = std::function<platform::DbResult<platform::Database>(const QString& path, platform::OpenOptions)>;

struct DbState {
  std::optional<platform::Database> gKundeDB;  // the client database
  std::optional<platform::Database> gProjDB;   // the form-data database of the canton and year
  DbOpener opener;                             // empty: platform::Database::open
  std::optional<RecordCache> gFragenRs;        // the question rows of the open return, while one is open
};

DbState& dbState();
// Closes both databases and the open recordsets and restores the ordinary opener.
void resetDbState();

inline std::optional<platform::Database>& gKundeDB() { return dbState().gKundeDB; }
inline std::optional<platform::Database>& gProjDB() { return dbState().gProjDB; }
inline std::optional<RecordCache>& gFragenRs() { return dbState().gFragenRs; }

// Opens the file through the opener in use; the path is found without regard to case.
platform::DbResult<platform::Database> openDatabase(const QString& path, platform::OpenOptions options);

}  // namespace core
