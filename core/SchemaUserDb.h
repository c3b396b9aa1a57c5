#pragma once

#include "core/SchemaTypes.h"

#include <vector>

// The layout of the user database BKTO.fisk: accounts, groups, further memberships, the
// program lock and the identifier of the file. The program never makes this file (its
// presence switches user mode on); only the data builder does, on request.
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

}  // namespace core::schema
