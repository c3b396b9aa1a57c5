#include "clients/GroupRows.h"

#include "clients/StammFelder.h"
#include "core/Currency.h"
#include "core/Scrambler.h"
#include "platform/ColumnCodec.h"
#include "platform/TableDef.h"

namespace clients {
namespace {

using platform::ColumnType;

core::Variant groupValue(const platform::ColumnDef& column, const QVariant& stored) {
  if (!stored.isValid() || stored.isNull()) return QString();
  switch (column.type) {
    case ColumnType::Text: return core::fnEnDeCr(stored);
    case ColumnType::Memo: return stored.toString();
    case ColumnType::Boolean: return platform::codec::fromStored(column.type, stored).toBool();
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::AutoNumber: return core::Currency::fromInt(stored.toLongLong());
    case ColumnType::Single: return core::Currency::fromDouble(static_cast<float>(stored.toDouble()));
    case ColumnType::Double: return core::Currency::fromDouble(stored.toDouble());
    case ColumnType::Currency: return core::Currency::fromRaw(stored.toLongLong());
    case ColumnType::Date: break;
  }
  return platform::codec::fromStored(column.type, stored).toString();
}

}  // namespace

platform::DbResult<void> LoadGroupRows(platform::Database& kundeDb, std::int32_t steuerPfVlId, core::Felder& set,
                                       const QString& table) {
  if (auto added = AddTableFelder(kundeDb, table, set); !added.ok()) return added;
  auto layout = kundeDb.tableDef(table);
  if (!layout.ok()) return layout.error();
  const auto& columns = layout->columns;
  const QString key = platform::quoteIdentifier(columns.front().name);
  auto rows = kundeDb.select(QStringLiteral("SELECT * FROM %1 WHERE \"SteuerPflVID\" = ? ORDER BY \"Folge\", %2")
                                 .arg(platform::quoteIdentifier(table), key),
                             {steuerPfVlId});
  if (!rows.ok()) return rows.error();
  for (const auto& row : rows->rows) {
    const auto id = static_cast<std::int32_t>(row.at(0).toLongLong());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const auto& column = columns[i];
      if (column.name == QLatin1String("KundeID")) continue;
      set.Item(column.name).Gruppen().Add(groupValue(column, row.at(static_cast<int>(i))), id);
    }
  }
  return {};
}

}  // namespace clients
