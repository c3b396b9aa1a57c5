#pragma once

#include <QString>

#include <stdexcept>

namespace core {

// An error a routine hands to its caller, with the number and description that the
// program's message box shows.
class Error : public std::runtime_error {
 public:
  Error(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// The numbers the collections and the system routines report.
namespace errc {
inline constexpr int kInvalidArgument = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kFileNotFound = 53;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kDuplicateKey = 457;
}  // namespace errc

}  // namespace core
