#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Birsufer Feinmechanik AG (client 1023), which has no return of this year,
// so that the carry-over of the Basel-Stadt build offers it: its forms in last year's
// form-data database ("BS/BS14J.MDB" in the folder) — the main return with its loss lists, a
// securities schedule of WJ, a debts schedule of SJ with amounts, two sheets of GL and the
// seven-column schedule of AE. The failure, if any.
std::optional<QString> writeBsDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kBsPreviousYearReturn = 23;

}  // namespace demodata
