#pragma once

#include "platform/DbResult.h"

#include <QString>

namespace platform {
class Database;
}

// The fee invoice of last year's return carried into the new return.
namespace transfer {

// The invoice text for the new year: its 300 fields, each ended by U+00FF, with the date
// (field 297) empty and, with `withoutNumber`, the number (field 299) empty.
QString CarriedInvoice(const QString& faktura, bool withoutNumber);

// Adds a copy of each invoice row of the old return to the new return, with a new GUI and
// the carried text; a new return that has an invoice already gets nothing. Runs inside the
// caller's transaction.
platform::DbResult<void> UebernahmeFaktura(platform::Database& kunde, qint64 oldId, qint64 newId, bool withoutNumber);

}  // namespace transfer
