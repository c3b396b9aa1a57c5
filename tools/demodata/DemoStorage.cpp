/*
 * Chooses by table name how a demo text becomes the value to bind. The client tables follow their
 * own storage rules, two further tables have their texts scrambled first, and the others go
 * straight to the column codec. An error, an empty optional (column left out) and a value are
 * three distinct results.
 */
#include "tools/demodata/DemoStorage.h"

#include "clients/StammStorage.h"
#include "core/Scrambler.h"
#include "platform/ColumnCodec.h"

namespace demodata {
namespace {

bool isTable(const QString& table, const char* name) {
  return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

std::optional<clients::StammTable> stammTable(const QString& table) {
  if (isTable(table, "A_SteuerPfl")) return clients::StammTable::SteuerPfl;
  if (isTable(table, "A_SteuerPflV")) return clients::StammTable::SteuerPflV;
  return std::nullopt;
}

bool scramblesTexts(const QString& table) { return isTable(table, "A_Vertreter") || isTable(table, "A_Frist"); }

// Column names must match in case, unlike the table names above.
bool isPlainTextColumn(const platform::ColumnDef& column) {
  return column.name == QLatin1String("GUI") || column.name == QLatin1String("KundeID");
}

// The optional is always filled on success, so a column handled here is never left out.
platform::DbResult<std::optional<QVariant>> asGiven(const platform::ColumnDef& column, const QVariant& value) {
  auto stored = platform::codec::toStored(column.type, value);
  if (!stored.ok()) return stored.error();
  return std::optional<QVariant>(std::move(stored).value());
}

}  // namespace

platform::DbResult<std::optional<QVariant>> storedValue(const QString& table, const platform::ColumnDef& column,
                                                        const QString& plain) {
  if (const auto stamm = stammTable(table)) {
    auto stored = clients::stammToStored(*stamm, column, core::Variant(plain));
    if (!stored.ok()) return stored.error();
    if (stored->written) return std::optional<QVariant>(stored->stored);
    // Reached only when the rules wrote nothing: a row GUID is then stored as given, and other
    // columns stay out.
    if (clients::stammKind(*stamm, column) == clients::StammKind::RowGuid) return asGiven(column, plain);
    return std::optional<QVariant>();
  }
  // In A_Frist, for example, KundeID and a number column skip this branch and are stored
  // unscrambled.
  if (scramblesTexts(table) && column.type == platform::ColumnType::Text && !isPlainTextColumn(column))
    return asGiven(column, core::fnEnDeCr(plain));
  return asGiven(column, plain);
}

}  // namespace demodata
