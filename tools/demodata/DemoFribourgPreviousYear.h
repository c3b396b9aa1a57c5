#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Gruyerette Fromagerie SA (client 1050), which has no return of this year,
// so that the carry-over of the Fribourg build offers it: its main return with its profit, its
// loss carried forward and its capital in last year's form-data database ("FR/FR14J.MDB" in the
// folder), with the state of its pages. The failure, if any.
std::optional<QString> writeFrDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kFrPreviousYearReturn = 50;

}  // namespace demodata
