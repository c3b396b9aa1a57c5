/*
 * Two scope guards, one for a transaction and one for a savepoint inside it, that undo their work
 * unless commit() or release() succeeded. Both hold the connection weakly, so they do not keep a
 * closed database alive. The connection's inTransaction flag links them: Transaction sets and
 * clears it, and Savepoint requires it.
 */
#include "platform/Transaction.h"

#include "platform/Connection.h"

namespace platform {

DbResult<Transaction> Transaction::begin(Database& db) { return start(db, QStringLiteral("BEGIN IMMEDIATE")); }

DbResult<Transaction> Transaction::beginDeferred(Database& db) { return start(db, QStringLiteral("BEGIN DEFERRED")); }

DbResult<Transaction> Transaction::start(Database& db, const QString& statement) {
  auto c = db.connection();
  if (!c.ok()) return c.error();
  if (c.value()->inTransaction)
    return dbError(DbErrorKind::Other, QStringLiteral("Auf der Datenbank ist bereits eine Transaktion offen."));
  auto started = c.value()->execute(statement, {});
  if (!started.ok()) return started.error();
  // Set only after BEGIN succeeded, so a start that failed with Locked can be tried again.
  c.value()->inTransaction = true;
  return Transaction(db.connection_);
}

// The source becomes inactive; otherwise the temporary that begin() hands over would roll the
// transaction back on its destruction.
Transaction::Transaction(Transaction&& other) noexcept
    : connection_(std::move(other.connection_)), active_(std::exchange(other.active_, false)) {}

Transaction::~Transaction() {
  if (!active_) return;
  if (const auto connection = connection_.lock()) {
    (void)connection->execute(QStringLiteral("ROLLBACK"), {});
    connection->inTransaction = false;
  }
}

DbResult<void> Transaction::commit() {
  if (!active_) return dbError(DbErrorKind::Other, QStringLiteral("Die Transaktion ist nicht mehr offen."));
  const auto connection = connection_.lock();
  if (!connection) return detail::closedError();
  auto committed = connection->execute(QStringLiteral("COMMIT"), {});
  // Both flags stay set here, so the destructor still rolls back and no second transaction can
  // start before that.
  if (!committed.ok()) return committed.error();
  connection->inTransaction = false;
  active_ = false;
  return {};
}

namespace {
const QString kSavepoint = QStringLiteral("fiskaro_savepoint");
}

DbResult<Savepoint> Savepoint::begin(Database& db) {
  auto c = db.connection();
  if (!c.ok()) return c.error();
  if (!c.value()->inTransaction)
    return dbError(DbErrorKind::Other, QStringLiteral("Auf der Datenbank ist keine Transaktion offen."));
  // The name is the same for each savepoint. SQLite resolves it to the most recent one, so nested
  // savepoints must end innermost first.
  auto started = c.value()->execute(QStringLiteral("SAVEPOINT ") + kSavepoint, {});
  if (!started.ok()) return started.error();
  return Savepoint(db.connection_);
}

Savepoint::Savepoint(Savepoint&& other) noexcept
    : connection_(std::move(other.connection_)), active_(std::exchange(other.active_, false)) {}

// ROLLBACK TO undoes the changes but leaves the savepoint on SQLite's stack; the RELEASE after it
// takes it off.
Savepoint::~Savepoint() {
  if (!active_) return;
  if (const auto connection = connection_.lock()) {
    (void)connection->execute(QStringLiteral("ROLLBACK TO ") + kSavepoint, {});
    (void)connection->execute(QStringLiteral("RELEASE ") + kSavepoint, {});
  }
}

DbResult<void> Savepoint::release() {
  if (!active_) return dbError(DbErrorKind::Other, QStringLiteral("Der Sicherungspunkt ist nicht mehr offen."));
  const auto connection = connection_.lock();
  if (!connection) return detail::closedError();
  auto released = connection->execute(QStringLiteral("RELEASE ") + kSavepoint, {});
  if (!released.ok()) return released.error();
  active_ = false;
  return {};
}

}  // namespace platform
