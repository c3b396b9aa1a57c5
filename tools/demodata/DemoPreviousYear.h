#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// Last year's Geneva form-data database of the demo data folder ("GE/GE14J.MDB"): the pages
// of the 2013 return of the company 1007 (main form, securities list, debts sheet, withholding
// forms) written through the value store, their stored schedules, their states, the internal notes and the list of
// missing documents. The failure, if any.
std::optional<QString> writeDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kPreviousYearReturn = 7;

}  // namespace demodata
