#pragma once

#include <QString>

#include <optional>

// The conversions of export values that need more than trimming and scrambling.
namespace clientimport {

// True for a non-empty text of the digits 0 to 9 only.
bool allDigits(QStringView text);

// A date written year first at fixed places (characters 1-4, 6-7 and 9-10, the separators
// not looked at) as "dd.mm.yyyy"; nothing when those places hold no real date.
std::optional<QString> rewriteDate(const QString& value);

// What an AHV number tells of its holder: the sex from the first digit of the third group
// and the birth date from the second and third group.
struct AhvDerivation {
  bool enoughGroups = false;          // three groups or more
  std::optional<bool> female;         // the third group is a number
  std::optional<QString> birthDate;   // "dd.mm.19yy", when that is a real date
  bool birthDateImpossible = false;   // the groups are numbers but give no real date
};
AhvDerivation deriveAhv(const QString& number);

}  // namespace clientimport
