#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Crestaun Transporte AG (client 1016), which has no return of this year, so
// that the carry-over of the Graubünden build offers it: its forms in last year's form-data
// database ("GR/GR14J.MDB" in the folder) — the main form with the business year 2013, the loss
// lists of page 4 and last year's results, the debts list with its amounts, one property and a
// participation whose questions are answered. The failure, if any.
std::optional<QString> writeGrDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kGrPreviousYearReturn = 16;

}  // namespace demodata
