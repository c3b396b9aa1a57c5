#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Rossmatt Apparatebau AG (client 1032), which has no return of this year,
// so that the carry-over of the Zug build offers it: its forms in last year's form-data
// database ("ZG/ZG14J.MDB" in the folder) — the main return with its loss years, the
// receivables form with two receivables in its schedule, the cover letter and one further
// participations sheet, each with its state. The failure, if any.
std::optional<QString> writeZgDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kZgPreviousYearReturn = 32;

}  // namespace demodata
