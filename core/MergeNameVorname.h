#pragma once

#include "platform/Database.h"

#include <QString>

namespace core {

// Adds SachbKurzBez Text(255) to a table of people and, only when it was missing, fills
// every row with the name, a blank and the first name (a missing name counts as ""), in one
// transaction. A column already present, a missing table and a lock end it silently; any
// other error is shown under "MergeNameVorname".
void MergeNameVorname(platform::Database& db, const QString& table);

}  // namespace core
