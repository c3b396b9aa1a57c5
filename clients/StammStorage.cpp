/*
 * Applies the storage rules of the client and return rows in both directions. stammKind sorts a
 * column into a kind by its name, type and table; stammToStored and stammFromStored both branch on
 * that kind, so a new kind needs a case in each. Saving gives the value to bind together with the
 * value the master data keep, and loading gives the master-data value alone.
 */
#include "clients/StammStorage.h"

#include "core/Currency.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Strings.h"
#include "platform/ColumnCodec.h"

#include <optional>

namespace clients {
namespace {

using platform::ColumnType;

// A rule for a column by name; it takes precedence over the column's type.
struct NamedKind {
  const char* column;
  std::optional<StammTable> only;  // nothing: both tables
  StammKind kind;
};

// Column names compared exactly, as the class of column positions does.
constexpr NamedKind kNamedKinds[] = {
    {"GUI", std::nullopt, StammKind::RowGuid},
    {"KundeID", std::nullopt, StammKind::ExportStamp},
    {"Password", StammTable::SteuerPflV, StammKind::TextAsTyped},
    {"Kommentar", StammTable::SteuerPflV, StammKind::TextAsTyped},
    {"BGRuppe", StammTable::SteuerPflV, StammKind::UserGroup},
};

// A currency goes on as text, and a value that is none of the four types becomes an invalid
// QVariant.
QVariant codecValue(const core::Variant& value) {
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag;
  if (const auto* day = value.as<QDate>()) return *day;
  return {};
}

// The spelling for text columns: a flag becomes "True" or "False", a date for example
// "05.03.2019".
QString valueText(const core::Variant& value) {
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* day = value.as<QDate>()) return day->toString(QStringLiteral("dd.MM.yyyy"));
  return codecValue(value).toString();
}

platform::DbResult<StammStored> written(ColumnType type, const QVariant& value, const core::Variant& kept) {
  auto stored = platform::codec::toStored(type, value);
  if (!stored.ok()) return stored.error();
  return StammStored{true, std::move(stored).value(), kept};
}

}  // namespace

// Names come first, otherwise Password and Kommentar would be cleaned as plain text. A date column
// of the client row ends as Value, so a bad date is an error there but NULL in the return row.
StammKind stammKind(StammTable table, const platform::ColumnDef& column) {
  for (const auto& named : kNamedKinds)
    if ((!named.only || *named.only == table) && column.name == QLatin1String(named.column)) return named.kind;
  if (platform::isTextType(column.type)) return StammKind::Text;
  if (column.type == ColumnType::Date && table == StammTable::SteuerPflV) return StammKind::Date;
  return StammKind::Value;
}

platform::DbResult<StammStored> stammToStored(StammTable table, const platform::ColumnDef& column,
                                              const core::Variant& value) {
  switch (stammKind(table, column)) {
    case StammKind::RowGuid:
    case StammKind::ExportStamp: return StammStored{false, {}, value};
    case StammKind::Text: {
      // Cleaning comes before scrambling, and the cleaned text is also kept, so the values in
      // memory equal what a later load gives.
      const QString cleaned = core::StripControlChars(valueText(value));
      return written(column.type, core::fnEnDeCr(cleaned), cleaned);
    }
    case StammKind::TextAsTyped: return written(column.type, core::fnEnDeCr(valueText(value)), value);
    case StammKind::Date: {
      // The codec's error is dropped on purpose and NULL is stored, while the master data keep the
      // entry as given.
      auto stored = platform::codec::toStored(ColumnType::Date, codecValue(value));
      return StammStored{true, stored.ok() ? std::move(stored).value() : QVariant(), value};
    }
    case StammKind::UserGroup:
      if (!core::gProjekt().User) return StammStored{false, {}, value};
      return written(column.type, codecValue(value), value);
    case StammKind::Value: break;
  }
  return written(column.type, codecValue(value), value);
}

core::Variant stammFromStored(StammTable table, const platform::ColumnDef& column, const QVariant& stored) {
  // Handled before the types, so a NULL flag reads as "" and not as false.
  if (!stored.isValid() || stored.isNull()) return QString();
  switch (stammKind(table, column)) {
    case StammKind::RowGuid: return stored.toString();
    case StammKind::ExportStamp: return QString();
    case StammKind::Text:
    // The same function that scrambles on saving restores the text here.
    case StammKind::TextAsTyped: return core::fnEnDeCr(stored);
    case StammKind::Date:
    case StammKind::UserGroup:
    case StammKind::Value: break;
  }
  switch (column.type) {
    case ColumnType::Boolean: return platform::codec::fromStored(column.type, stored).toBool();
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::AutoNumber: return core::Currency::fromInt(stored.toLongLong());
    // Narrowed to float first, so the value has the precision of the column.
    case ColumnType::Single: return core::Currency::fromDouble(static_cast<float>(stored.toDouble()));
    case ColumnType::Double: return core::Currency::fromDouble(stored.toDouble());
    // The stored integer is already scaled; fromInt would scale it a second time.
    case ColumnType::Currency: return core::Currency::fromRaw(stored.toLongLong());
    case ColumnType::Date:
    case ColumnType::Text:
    case ColumnType::Memo: break;
  }
  return platform::codec::fromStored(column.type, stored).toString();
}

}  // namespace clients
