#pragma once

#include "platform/Database.h"

#include <QString>

namespace core {

// Widens a text column of the table to the size when it is narrower, keeping its values and
// its place among the columns. A missing table or column and a lock end it silently; any
// other error is shown under "Sub Field_Size".
void Field_Size(platform::Database& db, const QString& table, const QString& column, int size);

}  // namespace core
