#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Ottenberg Obstbau AG (client 1062), which has no return of this year, so
// that the carry-over of the Thurgau build offers it: its main return with its loss years,
// results and capital lines, two depreciation sheets, a cost-proof sheet and a federal
// participation sheet in last year's form-data database ("TG/TG14J.MDB" in the folder), each
// with its state. The failure, if any.
std::optional<QString> writeTgDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kTgPreviousYearReturn = 62;

}  // namespace demodata
