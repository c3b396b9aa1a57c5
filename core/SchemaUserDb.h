#pragma once

#include "core/SchemaTypes.h"

#include <vector>

// The layout of the user database BKTO.fisk: accounts, groups, further memberships, the
// program lock and the identifier of the file. The program never makes this file (its
// presence switches user mode on); the build makes the delivered one into the program folder.
namespace core::schema {

inline constexpr char kUserDbName[] = "BKTO.fisk";

TableSchema U_BENUTZER();
TableSchema U_GRUPPE();
TableSchema U_ZUGRIFF();
TableSchema Gesperrt();
TableSchema GUI();

std::vector<TableSchema> userDbTables();

// A new user database with every table, no account, and a new identifier in GUI.
platform::DbResult<platform::Database> createUserDb(const QString& path);

// The user database delivered with the program: the administrators' group (Id 1) and the
// group of the deadline right, and the account ADMINISTRATOR (Id 1) in the administrators'
// group with no password yet and the change of password due, so that its first login is the
// forced change and no account ever works without a password.
platform::DbResult<platform::Database> createDeliveredUserDb(const QString& path);

}  // namespace core::schema
