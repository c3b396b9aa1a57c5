#pragma once

#include "core/SchemaTypes.h"

#include <cstdint>
#include <vector>

// The layout of the client database fiskaroJur.MDB: clients and returns, staff and firm,
// extension requests, the reference tables and the tables of the version check and of the
// reference-data update. The builder, the schema upgrade and the export all make their
// tables from these definitions.
namespace core::schema {

// Case workers and mandate leaders, one layout; the row with id 1 stands for nobody.
TableSchema A_Sachbearbeiter();
TableSchema A_Mandatsleiter();
// The representative firms.
TableSchema A_Vertreter();
// The extension requests of the returns.
TableSchema A_Frist();
// The fee invoice of a return: one row of 300 fields, each ended by U+00FF.
TableSchema A_Faktura();
// The invoice's predefined entries of one language: "Fakt_Vorgaben" followed by "", "1" or
// "2". The invoice reads their columns by position.
TableSchema Fakt_Vorgaben(const QString& suffix);
// The three of them.
std::vector<TableSchema> invoiceEntryTables();
// The program version recorded per canton and year.
TableSchema Versionsinfo();
// The files the reference-data update has imported for the year, "DB_Update2015"; no index.
TableSchema DB_Update(std::int16_t year);

// Every table of the client database for the program's year, parents before children.
std::vector<TableSchema> clientDbTables(std::int16_t year);

// A new client database with every table, empty.
platform::DbResult<platform::Database> createClientDb(const QString& path, std::int16_t year);

}  // namespace core::schema
