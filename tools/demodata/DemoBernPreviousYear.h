#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Gürbenau Metallbau AG (client 1040), which has no return of this year,
// so that the carry-over of the Bern build offers it: its forms in last year's form-data
// database ("BE/BE14J.MDB" in the folder) — the main return, two sheets of Einlageblatt 10 with
// their closing values, a sheet of Einlageblatt 12 whose rates were unlinked and a sheet of
// Einlageblatt 14, each with its state. The failure, if any.
std::optional<QString> writeBeDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kBePreviousYearReturn = 40;

}  // namespace demodata
