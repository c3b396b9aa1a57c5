#include "clients/GemeindeField.h"

#include "clients/DbAccess.h"
#include "platform/ColumnCodec.h"

namespace clients {

QString GetVGemeindeField(std::int32_t vgmdId, const QString& column) {
  platform::Database& db = kundeDb();
  // Only a column the table has reaches the query, under its declared name and quoted.
  const std::optional<platform::ColumnDef> found = take(db.findColumn(QStringLiteral("VGemeinde"), column));
  if (!found) return {};
  QString quoted = found->name;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  const auto rows = take(db.select(
      QStringLiteral("SELECT \"%1\" FROM \"VGemeinde\" WHERE \"VGmdID\" = ?").arg(quoted), {vgmdId}));
  if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
  return platform::codec::fromStored(found->type, rows.rows.front().at(0)).toString();
}

}  // namespace clients
