/*
 * Runs SQLite's quick check and turns a bad outcome into one Damaged error that carries the first
 * finding and the database's path.
 */
#include "platform/PageCheck.h"

namespace platform {

std::optional<DbError> checkPages(Database& db) {
  auto check = db.select(QStringLiteral("PRAGMA quick_check"));
  QString found;
  if (!check.ok()) {
    // Other failures do not prove damage, so they go back unchanged.
    if (check.error().kind != DbErrorKind::Damaged) return check.error();
    found = check.error().text;
  } else if (check.value().rows.empty()) {
    // A sound database yields one row, "ok"; no row at all counts as damage.
    found = QStringLiteral("quick_check");
  } else if (const QString first = check.value().rows.front().value(0).toString(); first != QLatin1String("ok")) {
    found = first;
  } else {
    return std::nullopt;
  }
  DbError error = dbError(DbErrorKind::Damaged, found);
  error.file = db.path();
  return error;
}

}  // namespace platform
