#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Vignoble-sur-Rhône Caves SA (client 1074), which has no return of this
// year, so that the carry-over of the Valais build offers it: its main return with its loss
// table, result and capital lines, and form A1 with its closing net values, in last year's
// form-data database ("VS/VS14J.MDB" in the folder), each with its state. The failure, if any.
std::optional<QString> writeVsDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kVsPreviousYearReturn = 74;

}  // namespace demodata
