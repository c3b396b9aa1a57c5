#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Emmenfeld Schreinerei AG (client 1019), which has no return of this year,
// so that the carry-over of the Lucerne build offers it: its forms in last year's form-data
// database ("LU/LU14J.MDB" in the folder) — the main return with its texts and the loss table
// of page 4, its four-line schedule of the business purpose, a depreciation sheet with last
// year's closing values and the DA-3 list under the key of that year. The failure, if any.
std::optional<QString> writeLuDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kLuPreviousYearReturn = 19;

}  // namespace demodata
