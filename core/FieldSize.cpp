/*
 * Runs the schema upgrade's column widening as a single call that returns no result to the caller.
 */
#include "core/FieldSize.h"

#include "core/SchemaUpgradeSteps.h"

namespace core {

void Field_Size(platform::Database& db, const QString& table, const QString& column, int size) {
  auto widened = upgrade::widenColumn(db, table, column, size);
  if (widened.ok()) return;
  // ColumnExists ends as quietly as a missing table or a lock.
  switch (widened.error().kind) {
    case platform::DbErrorKind::ColumnExists:
    case platform::DbErrorKind::NotFound:
    case platform::DbErrorKind::Locked: return;
    default: upgrade::showUpgradeError(widened.error(), QStringLiteral("Sub Field_Size"));
  }
}

}  // namespace core
