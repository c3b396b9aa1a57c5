#pragma once

#include "core/Currency.h"

#include <QDate>
#include <QString>

#include <concepts>
#include <variant>

namespace core {

// A value of any kind that a master-data column or a coded value can hold: Null, a text,
// a number, a Boolean or a date. Numbers are fixed-point with four decimals, so amounts
// read from the stored texts and compared or summed stay exact (0.1 + 0.2 is 0.3), and
// the identifiers and counts of the records fit without loss.
class Variant {
 public:
  Variant() = default;
  Variant(const QString& text) : value_(text) {}
  Variant(const char* text) : value_(QString::fromUtf8(text)) {}
  Variant(Currency number) : value_(number) {}
  // Only a real bool becomes a Boolean; pointers and numbers do not slip in by conversion.
  template <std::same_as<bool> B>
  Variant(B flag) : value_(flag) {}
  Variant(QDate date) : value_(date) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  template <typename T>
  bool is() const {
    return std::holds_alternative<T>(value_);
  }
  // The value when it is of kind T, else nothing.
  template <typename T>
  const T* as() const {
    return std::get_if<T>(&value_);
  }

  bool operator==(const Variant&) const = default;

 private:
  std::variant<std::monostate, QString, Currency, bool, QDate> value_;
};

}  // namespace core
