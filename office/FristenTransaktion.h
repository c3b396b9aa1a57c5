#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <functional>

// The writing operations of the deadline tools: each one transaction on the client database.
namespace office {

// A database error inside an operation, carried out of its body.
struct FristenDbFehler {
  platform::DbError error;
};

void must(const platform::DbResult<void>& result);
template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) throw FristenDbFehler{result.error()};
  return std::move(result).value();
}

// Runs the body in one transaction on the client database. A busy database asks Retry or
// Cancel; Retry waits a second and runs it again. Any other failure shows one message that
// names the operation. Each failed attempt is rolled back and `restore` runs; false then.
bool FristenTransaktion(const QString& operation, const std::function<void(platform::Database&)>& body,
                        const std::function<void()>& restore = {});

}  // namespace office
