/*
 * Adds a combined name column to a table and fills it from two existing columns. merge does the
 * checks and the change and hands each failure back as a result; MergeNameVorname then decides
 * which failures the user sees.
 */
#include "core/MergeNameVorname.h"

#include "core/SchemaTypes.h"
#include "core/SchemaUpgradeSteps.h"
#include "platform/Transaction.h"

namespace core {
namespace {

using platform::DbErrorKind;
using platform::DbResult;

DbResult<void> merge(platform::Database& db, const QString& table) {
  const auto kurzBez = schema::text("SachbKurzBez", 255);
  auto present = db.findColumn(table, kurzBez.name);
  if (!present.ok()) return present.error();
  // An existing column counts as success, so a second run leaves its values alone.
  if (present.value()) return {};
  // Both source columns are looked up before the transaction starts, so a table that lacks one is
  // not altered.
  for (const QString& name : {QStringLiteral("SachbName"), QStringLiteral("SachbVorname")}) {
    auto source = db.findColumn(table, name);
    if (!source.ok()) return source.error();
    if (!source.value())
      return platform::dbError(DbErrorKind::NotFound,
                               QStringLiteral("Das Feld '%1' fehlt in der Tabelle '%2'.").arg(name, table));
  }
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  if (auto added = db.addColumn(table, kurzBez); !added.ok()) return added;
  // In SQL, || with a NULL operand gives NULL, hence COALESCE; a row with only the name "Muster"
  // gets "Muster " with the blank.
  auto filled = db.execute(QStringLiteral("UPDATE %1 SET \"SachbKurzBez\" = "
                                          "COALESCE(\"SachbName\", '') || ' ' || COALESCE(\"SachbVorname\", '')")
                               .arg(platform::quoteIdentifier(table)));
  if (!filled.ok()) return filled.error();
  return transaction->commit();
}

}  // namespace

void MergeNameVorname(platform::Database& db, const QString& table) {
  auto merged = merge(db, table);
  if (merged.ok()) return;
  switch (merged.error().kind) {
    case DbErrorKind::ColumnExists:
    case DbErrorKind::NotFound:
    case DbErrorKind::Locked: return;
    default: upgrade::showUpgradeError(merged.error(), QStringLiteral("MergeNameVorname"));
  }
}

}  // namespace core
