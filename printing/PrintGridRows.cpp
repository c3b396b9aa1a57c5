/*
 * Moves rows between a dialog's table and the grid's buffer, using table row numbers as bookmarks.
 * A read starts next to ReadStart or at one end, and a write goes to the row in WriteAt. Booleans
 * turn into text on writing, and CellMarked understands both forms.
 */
#include "printing/PrintGridRows.h"

namespace printing {

QString CellText(const GridCell& cell) {
  if (const bool* mark = std::get_if<bool>(&cell)) return *mark ? QStringLiteral("-1") : QStringLiteral("0");
  return std::get<QString>(cell);
}

bool CellMarked(const GridCell& cell) {
  if (const bool* mark = std::get_if<bool>(&cell)) return *mark;
  // Text that is no number converts to 0 and so counts as unmarked; "-1", the text of a true
  // Boolean, counts as marked.
  return std::get<QString>(cell).trimmed().toDouble() != 0;
}

void GridRows::resize(std::int16_t rows, std::int16_t columns) {
  RowCount = rows < 0 ? 0 : rows;
  ColCount = columns < 0 ? 0 : columns;
  // Earlier contents are dropped, not kept.
  Cells.assign(static_cast<std::size_t>(RowCount), std::vector<GridCell>(static_cast<std::size_t>(ColCount), QString()));
}

void GridReadRows(GridRows& table, GridRowBuffer& buffer, bool backwards) {
  const int step = backwards ? -1 : 1;
  if (!table.ReadStart) table.CurRow = static_cast<std::int16_t>(backwards ? table.RowCount - 1 : 0);
  else table.CurRow = static_cast<std::int16_t>(*table.ReadStart + step);
  // With 3 table rows, ReadStart 0 and 5 slots wanted, a forward read fills 2 slots with rows 1
  // and 2 and sets RowCount to 2.
  const std::int32_t wanted = buffer.RowCount;
  buffer.values.assign(static_cast<std::size_t>(std::max(wanted, 0)), {});
  buffer.bookmarks.assign(static_cast<std::size_t>(std::max(wanted, 0)), 0);
  std::int32_t filled = 0;
  for (std::int32_t r = 0; r < wanted && table.CurRow >= 0 && table.CurRow < table.RowCount; ++r) {
    const auto& row = table.Cells[static_cast<std::size_t>(table.CurRow)];
    buffer.values[static_cast<std::size_t>(r)].assign(row.begin(), row.begin() + std::min<std::size_t>(row.size(), static_cast<std::size_t>(table.ColCount)));
    buffer.bookmarks[static_cast<std::size_t>(r)] = table.CurRow;
    table.CurRow = static_cast<std::int16_t>(table.CurRow + step);
    ++filled;
  }
  buffer.values.resize(static_cast<std::size_t>(filled));
  buffer.bookmarks.resize(static_cast<std::size_t>(filled));
  buffer.RowCount = filled;
}

void GridWriteRow(const std::vector<GridCell>& currentRow, GridRows& table) {
  if (!table.WriteAt || *table.WriteAt < 0 || *table.WriteAt >= table.RowCount) return;
  auto& row = table.Cells[static_cast<std::size_t>(*table.WriteAt)];
  // Columns the given row lacks are emptied in the table.
  for (std::int16_t c = 0; c < table.ColCount && static_cast<std::size_t>(c) < row.size(); ++c)
    row[static_cast<std::size_t>(c)] = c < static_cast<std::int16_t>(currentRow.size()) ? CellText(currentRow[static_cast<std::size_t>(c)]) : QString();
}

}  // namespace printing
