#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <array>
#include <map>

// The old return's rows of last year's form-data database, read once when its return is
// carried over: the stored (scrambled) values of its pages, schedules and questions.
namespace transfer {

struct OldReturnRows {
  qint64 id = 0;
  // By page index (A to D): DBField in lower case, the first row's Wert.
  std::array<std::map<QString, QString>, 4> formulare;
  std::array<std::map<QString, QString>, 4> uebergabe;
  std::array<std::map<QString, QString>, 4> zustand;
  // Key in lower case: the first row's Wert.
  std::map<QString, QString> aufstellung;
  // The rows as they stand, for the copy of the test mode: Kunde_Nr, DBField, Wert per page
  // table; KUNDE_NR, Key, Wert, Changed, Status, Zustand; Kunde_Nr, key, Value, ValueEG,
  // Changed.
  std::map<QString, platform::SqlRows> pageRows;  // by table name
  platform::SqlRows aufstellungRows;
  platform::SqlRows fragenRows;
};

// Reads the rows of the old return; a database without the table gives no rows for it.
platform::DbResult<OldReturnRows> ReadOldReturn(platform::Database& vorjahr, qint64 oldId);

}  // namespace transfer
