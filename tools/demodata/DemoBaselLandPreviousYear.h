#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The 2013 return of Ergolztal Kunststofftechnik AG (client 1036), which has no return of this
// year, so that the carry-over of the Basel-Landschaft build offers it: its forms in last
// year's form-data database ("BL/BL14J.MDB" in the folder) — the main return with both columns
// of its loss table and last year's results, the depreciation sheet with its closing values,
// the provisions sheet with two provisions in its schedule and the tax allocation sheet, each
// with its state. The failure, if any.
std::optional<QString> writeBlDemoPreviousYearPages(const QString& dataFolder);

// The id of that return in the client database.
inline constexpr std::int32_t kBlPreviousYearReturn = 36;

}  // namespace demodata
