#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The stored layout of the transfer browser per mode: column widths and filter values, each
// entry of a list followed by U+00FF, entry k belonging to column k - 1.
namespace transfer {

class TransferGrid;

// The widths in twips of the mode's columns from the stored list (empty: its defaults):
// an entry that is missing or not a number takes its column's default; column 0 keeps 300
// (mode 16: 800); a column 19 of 0 gets 1000 (not in the address list).
std::vector<int> RestoredWidths(std::uint8_t mode, const QString& stored);
// The list to store: each width at least 50.
QString StoredWidths(const std::vector<int>& widths);

// The filter row from the stored list: each filterable column takes its entry; nothing
// stored sets every filterable column to the all-entry. The filters are applied, and when
// they leave no row visible they are reset and applied again. The visible rows.
int RestoreFilters(TransferGrid& grid, const QString& stored);
// The filter row's texts as stored.
QString StoredFilters(const TransferGrid& grid);

}  // namespace transfer
