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

  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();

  // A failed commit leaves the transaction open; it rolls back when it ends.
  DbResult<void> commit();

 private:
  explicit Transaction(std::weak_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

  std::weak_ptr<detail::Connection> connection_;
  bool active_ = true;
};

}  // namespace platform
