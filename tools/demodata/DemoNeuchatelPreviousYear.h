#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Vignoble des Trois-Rives SA (client 1071), which has no return of this
// year, so that the carry-over of the Neuchâtel build offers it: its main return with seven loss
// years, its results and capital, and its supplementary information, in last year's form-data
// database ("NE/NE14J.MDB" in the folder), each with its state. The failure, if any.
std::optional<QString> writeNeDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kNePreviousYearReturn = 71;

}  // namespace demodata
