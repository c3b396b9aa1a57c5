#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Gäbris Holzbau AG (client 1068), which has no return of this year, so
// that the carry-over of the Appenzell Ausserrhoden build offers it: its main return with its
// loss years and results, a benefits sheet and the first depreciation sheet in last year's
// form-data database ("AR/AR14J.MDB" in the folder), with their states. The failure, if any.
std::optional<QString> writeArDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kArPreviousYearReturn = 68;

}  // namespace demodata
