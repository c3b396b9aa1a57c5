#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

// The table areas of a canton's table pages.
namespace canton {

// Lines, the VA and VN runs (-1 to -1: none).
struct GridRegion {
  std::int16_t lines;
  std::int16_t vaFirst, vaLast, vnFirst, vnLast;
};

// Replaces the page window's table layout by a new one for the page (empty: the open page)
// with no hidden or kind values, filled from the table's entry; a page the table does not hold
// goes to the federal regions. Returns the entry, or nothing for a federal page.
const GridRegion* SetGridRegions(const QHash<QString, GridRegion>& table, const QString& pageCode);

}  // namespace canton
