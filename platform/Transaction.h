#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <memory>

// One transaction on a database: committed only by commit(), rolled back when it ends
// otherwise. It takes the write lock at its start, so that a busy database makes the start
// wait (the busy timeout) and then fail with Locked, rather than fail halfway.
namespace platform {

namespace detail {
class Connection;
}

class Transaction {
 public:
  // A transaction already open on the database is refused.
  static DbResult<Transaction> begin(Database& db);
  // The same, locking the database only at its first statement (for reading, until a write):
  // a run of reads is locked and checked once instead of at every statement.
  static DbResult<Transaction> beginDeferred(Database& db);

  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();

  // A failed commit leaves the transaction open; it rolls back when it ends.
  DbResult<void> commit();

 private:
  explicit Transaction(std::weak_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}
  static DbResult<Transaction> start(Database& db, const QString& statement);

  std::weak_ptr<detail::Connection> connection_;
  bool active_ = true;
};

// A savepoint inside the transaction open on a database: kept by release(), and otherwise
// rolled back to when it ends, so that its own changes go and the transaction stays open.
class Savepoint {
 public:
  // Without an open transaction it is refused.
  static DbResult<Savepoint> begin(Database& db);

  Savepoint(Savepoint&& other) noexcept;
  Savepoint& operator=(Savepoint&&) = delete;
  ~Savepoint();

  // A failed release leaves the savepoint open; it rolls back when it ends.
  DbResult<void> release();

 private:
  explicit Savepoint(std::weak_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

  std::weak_ptr<detail::Connection> connection_;
  bool active_ = true;
};

}  // namespace platform
