#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// Alpina Holz AG's return of 2013, which the carry-over of the Graubünden build offers: its row
// in the client database of the data folder (with the Graubünden return type of 2013), a copy
// of this year's row; the failure, if any.
std::optional<QString> writeGrDemoPreviousReturn(const QString& dataFolder);
// Its main form in last year's form-data database ("GR/GR14J.MDB" in the folder): the business
// year 2013, the loss lists of page 4 and last year's results. The failure, if any.
std::optional<QString> writeGrDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kAlpinaPreviousReturn = 40;

}  // namespace demodata
