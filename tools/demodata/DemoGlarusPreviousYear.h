#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Kärpfblick Holzbau AG (client 1056), which has no return of this year, so
// that the carry-over of the Glarus build offers it: its main return with its loss years,
// results and equity in last year's form-data database ("GL/GL14J.MDB" in the folder), with its
// state. The failure, if any.
std::optional<QString> writeGlDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kGlPreviousYearReturn = 56;

}  // namespace demodata
