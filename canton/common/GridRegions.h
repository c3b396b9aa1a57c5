#pragma once

#include <QHash>
#include <QString>

#include <climits>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

// The indexes of one kind of field a row tests the focused field against (first..last).
struct IndexRange {
  int first;
  int last;
  bool holds(int index) const { return first <= index && index <= last; }
};
inline constexpr IndexRange kNoIndex{1, 0};
inline constexpr IndexRange kAnyIndex{INT_MIN, INT_MAX};
constexpr IndexRange indexesBelow(int bound) { return {INT_MIN, bound - 1}; }
constexpr IndexRange indexesFrom(int first) { return {first, INT_MAX}; }

// One row of a page whose region follows the field that has the focus: the row matches a
// focused text field (VA) with an index in `va` or a numeric field (VN) with one in `vn`, or,
// as `otherwise`, any focused field. Its region, or none: no region applies.
struct FocusedRegion {
  bool otherwise;
  IndexRange va;
  IndexRange vn;
  std::optional<GridRegion> region;
};
constexpr FocusedRegion whenFocused(IndexRange va, IndexRange vn, std::optional<GridRegion> region) {
  return {false, va, vn, region};
}
constexpr FocusedRegion otherwiseFocused(std::optional<GridRegion> region) { return {true, kNoIndex, kNoIndex, region}; }

// The rows of the pages whose region follows the focused field, tested from the top, by page
// code. A build has a few such pages and asks on every field the user enters: they are found
// by comparing the codes in turn, which is cheaper than hashing the code each time.
using FocusedRegionTable = std::vector<std::pair<QString, std::vector<FocusedRegion>>>;

// Replaces the page window's table layout by a new one with no hidden or kind values for a
// page of the table (empty code: the open page): with no field focused nothing more is set,
// else the region of the first row that matches the focused field (none when no row does or
// the row has none). False, with the layout untouched, for a page the table does not hold.
bool SetFocusedGridRegion(const FocusedRegionTable& table, const QString& pageCode);

}  // namespace canton
