#pragma once

#include "core/XmlDocument.h"
#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <vector>

// The import of one reference file (the Access export form: dataroot, one element per row
// named like the table, one child element per column) into its table, row by row by key.
namespace core {

struct ReferenceElement {
  QString name;
  QString text;
};
// The child elements of one row element, in document order; the first holds the key.
using ReferenceRow = std::vector<ReferenceElement>;

// The row elements that are children of the root "dataroot" and named exactly like the table.
std::vector<xmlNode*> DatarootRowNodes(const XmlDocument& doc, const QString& table);
std::vector<ReferenceRow> DatarootRows(const XmlDocument& doc, const QString& table);

// Stores the rows in the table. The key is looked up in the table's first column, as text
// for WAEHRUNG and WAEHRUNGNEU, as a number otherwise; the first such row (lowest rowid) is
// updated column by column, else a new row is added with the key. Columns the row leaves out
// keep their values. A change date ("Modifiziert", "Modifziert", "Modified"; in Fuss_Kt the
// column "Modifziert") is stored only into an empty column or when it is later. Only
// elements that name a column of the table are written. A value that does not convert, an
// element that names no column and a row without a usable key are skipped and logged; the
// progress window advances once per row. A database error stops the import and is the
// result; the caller's transaction then takes the rows back.
platform::DbResult<void> ImportReferenceRows(platform::Database& db, const QString& listName, const QString& table,
                                             const std::vector<ReferenceRow>& rows);

// Imports the reference file of the list name into the table of gKundeDB. A file that is
// missing or no longer loads is an error, so that it is not recorded as imported.
platform::DbResult<void> ImportDatarootTable(const QString& listName, const QString& table);

}  // namespace core
