#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Tabeillon Décolletage SA (client 1044), which has no return of this year,
// so that the carry-over of the Jura build offers it: its forms in last year's form-data
// database ("JU/JU14J.MDB" in the folder) — the main return with its loss years and results and
// the depreciation table with its closing values, each with its state. The failure, if any.
std::optional<QString> writeJuDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kJuPreviousYearReturn = 44;

}  // namespace demodata
