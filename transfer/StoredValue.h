#pragma once

#include "platform/TableDef.h"

#include <QString>
#include <QVariant>

#include <map>
#include <optional>

// Values moved between the columns of two databases as they are stored.
namespace transfer {

// The columns of a table by their name in lower case.
using ColumnsByName = std::map<QString, platform::ColumnDef>;
ColumnsByName columnsByName(const platform::TableDef& def);
const platform::ColumnDef* findIn(const ColumnsByName& columns, const QString& name);

// The stored value of the source column as the target column stores it: unchanged when the
// types agree, else read and stored again; nothing when the target column cannot take it.
std::optional<QVariant> convertStored(const platform::ColumnDef& from, const platform::ColumnDef& to,
                                      const QVariant& stored);

// True for a Null value or an empty text.
bool isEmptyValue(const QVariant& value);

}  // namespace transfer
