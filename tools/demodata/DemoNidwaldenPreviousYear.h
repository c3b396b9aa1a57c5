#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Stanserhorn Seilbahntechnik AG (client 1075), so that the carry-over of
// the Nidwalden build offers it: its main return with last year's results and form 6K with its
// current-year amounts, three securities and a bank debt in last year's form-data database
// ("NW/NW14J.MDB" in the folder), each with its state. The failure, if any.
std::optional<QString> writeNwDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kNwPreviousYearReturn = 1075;

}  // namespace demodata
