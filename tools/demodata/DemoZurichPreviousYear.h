#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Hügelbach Werkzeugbau AG (client 1027), which has no return of this year,
// so that the carry-over of the Zurich build offers it: its forms in last year's form-data
// database ("ZH/ZH14J.MDB" in the folder) — the main return, two depreciation sheets, a
// participations sheet, the tax allocation with one supplementary sheet and the DA-2 form with
// its list. The failure, if any.
std::optional<QString> writeZhDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kZhPreviousYearReturn = 27;

}  // namespace demodata
