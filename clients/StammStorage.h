#pragma once

#include "core/Variant.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QVariant>

// The storage rules of the client row (A_SteuerPfl) and the return row (A_SteuerPflV), the
// same on every save and every load:
// 1. text and memo columns are stored scrambled; GUI and KundeID are never written from the
//    values; on load every text column is unscrambled, but GUI is read as stored and
//    KundeID is not read (its value stays empty);
// 2. characters 0-31 are removed from a text before it is stored (return row: not from
//    Password and Kommentar), and the cleaned text replaces the value;
// 3. a date column of the return row takes only a valid date, anything else stores NULL;
// 4. other columns are written as the value stands; BGRuppe only in user mode;
// 5. NULL reads as "".
namespace clients {

enum class StammTable { SteuerPfl, SteuerPflV };

enum class StammKind {
  Text,         // scrambled, control characters removed
  TextAsTyped,  // scrambled, control characters kept
  RowGuid,      // GUI: never written from the values, read as stored
  ExportStamp,  // KundeID: never written from the values, never read
  Date,         // a valid date or NULL
  UserGroup,    // BGRuppe: written only in user mode
  Value,        // written as the value stands
};

StammKind stammKind(StammTable table, const platform::ColumnDef& column);

struct StammStored {
  bool written = false;  // false: the column is left out of the write
  QVariant stored;       // the value to bind
  core::Variant value;   // the value the master data keep: the cleaned text, else as given
};

// The value to store for a column. A value that the column's type cannot take is an error.
platform::DbResult<StammStored> stammToStored(StammTable table, const platform::ColumnDef& column,
                                              const core::Variant& value);

// The master-data value of a stored value.
core::Variant stammFromStored(StammTable table, const platform::ColumnDef& column, const QVariant& stored);

}  // namespace clients
