#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Sihlsee Bootsbau AG (client 1065), which has no return of this year, so
// that the carry-over of the Schwyz build offers it: its main return with last year's results,
// depreciation with its loss table, a securities sheet and a debt list with amounts in last
// year's form-data database ("SZ/SZ14J.MDB" in the folder), each with its state. The failure,
// if any.
std::optional<QString> writeSzDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kSzPreviousYearReturn = 65;

}  // namespace demodata
