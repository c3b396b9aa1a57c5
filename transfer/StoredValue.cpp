#include "transfer/StoredValue.h"

#include "platform/ColumnCodec.h"

namespace transfer {

ColumnsByName columnsByName(const platform::TableDef& def) {
  ColumnsByName columns;
  for (const platform::ColumnDef& column : def.columns) columns.emplace(column.name.toLower(), column);
  return columns;
}

const platform::ColumnDef* findIn(const ColumnsByName& columns, const QString& name) {
  const auto found = columns.find(name.toLower());
  return found == columns.end() ? nullptr : &found->second;
}

std::optional<QVariant> convertStored(const platform::ColumnDef& from, const platform::ColumnDef& to,
                                      const QVariant& stored) {
  if (stored.isNull()) return QVariant();
  const auto sameKind = [](platform::ColumnType a, platform::ColumnType b) {
    const auto whole = [](platform::ColumnType t) {
      return t == platform::ColumnType::Long || t == platform::ColumnType::AutoNumber;
    };
    return a == b || (whole(a) && whole(b)) || (platform::isTextType(a) && platform::isTextType(b));
  };
  if (sameKind(from.type, to.type)) return stored;
  const platform::DbResult<QVariant> converted =
      platform::codec::toStored(to.type, platform::codec::fromStored(from.type, stored));
  if (!converted.ok()) return std::nullopt;
  return converted.value();
}

bool isEmptyValue(const QVariant& value) {
  return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

}  // namespace transfer
