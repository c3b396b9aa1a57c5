#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Melchtal-Au Baustoffe AG (client 1042), which has no return of this year,
// so that the carry-over of the Obwalden build offers it: its forms in last year's form-data
// database ("OW/OW14J.MDB" in the folder) — the main return with its loss years, the first
// supplementary sheet with securities, debts and a depreciation block, and the second sheet
// of form 12, each with its state. The failure, if any.
std::optional<QString> writeOwDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kOwPreviousYearReturn = 42;

}  // namespace demodata
