#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QString>

// The building blocks of the schema upgrade. Each step looks before it writes, so that a
// step with nothing to do takes no write lock, and each change is one transaction: whole
// or absent.
namespace core::upgrade {

// The open client database; an error when it is not open.
platform::DbResult<platform::Database*> kundeDb();

// Appends the column to the table; false when the table has it already. A Boolean column
// gets DEFAULT 0, so that the existing rows read false in SQL as well. A missing table:
// NotFound.
platform::DbResult<bool> ensureColumn(platform::Database& db, const QString& table, const platform::ColumnDef& column);

// Widens a text column to the size by rebuilding its table (same columns in the same
// order, values, indexes and auto-number counter kept); false when it is as wide already or
// is no text column of limited size. A missing table or column: NotFound.
platform::DbResult<bool> widenColumn(platform::Database& db, const QString& table, const QString& column, int size);

// The program's message of a database error: "<number>: <description>", stop icon, OK.
void showUpgradeError(const platform::DbError& error, const QString& title);

// Lets pending window events run between two steps.
void letEventsRun();

}  // namespace core::upgrade
