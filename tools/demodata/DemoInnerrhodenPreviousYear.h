#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Seealpsee Holzbau AG (client 1079), which has no return of this year, so
// that the carry-over of the Appenzell Innerrhoden build offers it: its main return with two
// loss years and its results in last year's form-data database ("AI/AI14J.MDB" in the folder),
// with their states. The failure, if any.
std::optional<QString> writeAiDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kAiPreviousYearReturn = 79;

}  // namespace demodata
