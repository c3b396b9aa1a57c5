#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Pontevecchio Logistica SA (client 1038), which has no return of this year,
// so that the carry-over of the Ticino build offers it: its forms in last year's form-data
// database ("TI/TI14J.MDB" in the folder) — Modulo A with both rows of its loss table and last
// year's results, a list of securities and a list of debts of Allegati 1 and 2, and a
// participation on Allegato 6, each with its state. The failure, if any.
std::optional<QString> writeTiDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kTiPreviousYearReturn = 38;

}  // namespace demodata
