#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Rheinhalde Präzisionstechnik AG (client 1031), which has no return of
// this year, so that the carry-over of the Schaffhausen build offers it: its forms in last
// year's form-data database ("SH/SH14J.MDB" in the folder) — the main return with both rows of
// its loss table, a depreciation sheet with closing values, the debts and the securities
// lists with amounts, each with a state. The failure, if any.
std::optional<QString> writeShDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kShPreviousYearReturn = 31;

}  // namespace demodata
