#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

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

// Replaces the page window's table layout by a new one with no hidden or kind values and the
// lines and runs of the region a canton chose; with none, no region applies (all 0).
void SetGridRegion(const std::optional<GridRegion>& region);
// Replaces the page window's table layout by the federal regions of the open page.
void SetOpenPageFederalGridRegions();

}  // namespace canton
