#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Dünnernthal Stahlbau AG (client 1017), which has no return of this year, so
// that the carry-over of the Solothurn build offers it: its forms in last year's form-data
// database ("SO/SO14J.MDB" in the folder) — the main return with both loss lists and last
// year's results, EB-10 with its closing values, EB-11, one sheet of EB-12 and EB-16 with its
// canton codes, each with its state. The failure, if any.
std::optional<QString> writeSoDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kSoPreviousYearReturn = 17;

}  // namespace demodata
