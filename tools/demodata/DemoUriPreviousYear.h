#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Schächenried Holzwerk AG (client 1046), which has no return of this year,
// so that the carry-over of the Uri build offers it: its forms in last year's form-data
// database ("UR/UR14J.MDB" in the folder) — the main return with its loss years and results and
// two depreciation sheets with their closing values, each with its state. The failure, if any.
std::optional<QString> writeUrDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kUrPreviousYearReturn = 46;

}  // namespace demodata
