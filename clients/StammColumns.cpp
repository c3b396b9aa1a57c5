/*
 * Puts together the column list on which the positions of the value sets rest. The client query is
 * run with WHERE 0, so it yields column names and no rows; the definition of the return table then
 * supplies the names that follow. A change in the order of either part moves the positions of all
 * later columns.
 */
#include "clients/StammColumns.h"

#include "platform/TableDef.h"

namespace clients {
namespace {

const QString kReturnTable = QStringLiteral("A_SteuerPflV");
const QString kClientKey = QStringLiteral("SteuerPflID");

QString clientQuery() {
  QStringList selected;
  for (const auto& column : clientQueryColumns())
    selected << QStringLiteral("A_SteuerPfl.") + platform::quoteIdentifier(column);
  return QStringLiteral(
             "SELECT %1 FROM A_SteuerPfl INNER JOIN A_SteuerPflV ON A_SteuerPfl.SteuerPflID = A_SteuerPflV.SteuerPflID "
             "WHERE 0")
      .arg(selected.join(QStringLiteral(", ")));
}

}  // namespace

const QStringList& clientQueryColumns() {
  // The order here is the order of the SELECT list and so of the first positions.
  static const QStringList columns = {
      QStringLiteral("SteuerPflID"),
      QStringLiteral("STPflNummer"),
      QStringLiteral("AHVNrSt"),
      QStringLiteral("VornameSt"),
      QStringLiteral("NameSt"),
      QStringLiteral("GeburtsDSt"),
      QStringLiteral("HeimatST"),
      QStringLiteral("GeschlechtID"),
      QStringLiteral("STEID"),
      QStringLiteral("VertecID"),
      QStringLiteral("VertecImportValue"),
  };
  return columns;
}

platform::DbResult<QStringList> StammColumnNames(platform::Database& kundeDb) {
  auto query = kundeDb.select(clientQuery());
  if (!query.ok()) return query.error();
  QStringList names = query->columns;
  auto returns = kundeDb.tableDef(kReturnTable);
  if (!returns.ok()) return returns.error();
  // The key is skipped because the client query has already put it in the list.
  for (const auto& column : returns->columns)
    if (column.name != kClientKey) names << column.name;
  return names;
}

}  // namespace clients
