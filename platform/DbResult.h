#pragma once

#include "platform/DbError.h"

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

namespace platform {

// The result of a database operation: a value or the error that prevented it (like
// std::expected). There is deliberately no conversion to bool, so that a DbResult<bool>
// cannot be mistaken for its value: ask ok() and then value(). The value of an error (and the
// error of a value) is a programming fault: std::bad_variant_access.
template <typename T>
class [[nodiscard]] DbResult {
 public:
  DbResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  DbResult(DbError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const DbError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, DbError> state_;
};

template <>
class [[nodiscard]] DbResult<void> {
 public:
  DbResult() = default;
  DbResult(DbError error) : error_(std::move(error)) {}

  bool ok() const { return !error_.has_value(); }
  const DbError& error() const {
    assert(error_.has_value());
    return *error_;
  }

 private:
  std::optional<DbError> error_;
};

}  // namespace platform
