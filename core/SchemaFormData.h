#pragma once

#include "core/SchemaTypes.h"

#include <vector>

// The layout of a form-data database: the template FORMULAR.DTX that each canton and year's
// database is copied from. Page values, hand-over records and page states per return, page
// letter and form group; schedule contents, question answers and guided-input steps per
// return and key; each of these six tables with its unique key "<TABLE>_PK". UEBERNAHME
// holds one row whose Datum is ten blanks.
namespace core::schema {

inline constexpr char kFormDataTemplate[] = "FORMULAR.DTX";

TableSchema FORMULARE();
TableSchema UEBERGABE();
TableSchema ZUSTAND();
TableSchema AUFSTELLUNG();
TableSchema FRAGEN();
TableSchema ASSISTENT();
TableSchema UEBERNAHME();

std::vector<TableSchema> formDataTables();

// The row of UEBERNAHME: ten blanks.
QString uebernahmeDatum();

// A new form-data database with every table, its keys and the row of UEBERNAHME.
platform::DbResult<platform::Database> createFormDataDb(const QString& path);

}  // namespace core::schema
