#pragma once

#include "core/DbState.h"
#include "core/Error.h"
#include "platform/Database.h"
#include "platform/DbResult.h"

#include <utility>

// The client database as the client layer's lists and windows use it: a database error
// becomes a core::Error with the database's number and description.
namespace clients {

inline platform::Database& kundeDb() {
  auto& db = core::gKundeDB();
  if (!db) throw core::Error(3420, QStringLiteral("Objekt ungültig oder nicht mehr festgelegt."));
  return *db;
}

template <typename T>
T take(platform::DbResult<T> result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
  return std::move(result).value();
}

inline void check(const platform::DbResult<void>& result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
}

}  // namespace clients
