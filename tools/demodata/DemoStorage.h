#pragma once

#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QString>
#include <QVariant>

#include <optional>

// How the program stores a plain value in a column of the client database, so that the demo
// rows read back exactly as if they had been entered and saved:
// - the client and return rows (A_SteuerPfl, A_SteuerPflV) by their storage rules, with GUI,
//   which those rules never write from the values, stored as given;
// - the representative firm (A_Vertreter) and the extension requests (A_Frist): text
//   columns scrambled, but GUI and KundeID;
// - the staff and reference tables as given.
namespace demodata {

// The value to bind for the column; nothing when the program leaves the column out. A value
// the column's type cannot take is an error.
platform::DbResult<std::optional<QVariant>> storedValue(const QString& table, const platform::ColumnDef& column,
                                                        const QString& plain);

}  // namespace demodata
