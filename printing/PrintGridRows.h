#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// The tables behind the page grids of the print dialogs: the grid holds no data of its own,
// it asks for rows through GridReadRows and hands an edited row back through GridWriteRow.
namespace printing {

// A cell of a print dialog's table: a text or a Boolean.
using GridCell = std::variant<QString, bool>;

// The text of a cell; a Boolean reads "-1" (true) or "0".
QString CellText(const GridCell& cell);
// A mark: true for a Boolean true or a text whose number is not 0.
bool CellMarked(const GridCell& cell);

// The table of a dialog and the grid's request positions. The row number in the table is
// the grid's bookmark of the row.
struct GridRows {
  std::optional<std::int32_t> ReadStart;  // start of a read; none: from one end
  std::optional<std::int32_t> WriteAt;    // row written back; none: nothing to write
  std::int16_t CurRow = 0;                // next row to hand out
  std::int16_t RowCount = 0;
  std::int16_t ColCount = 0;
  std::vector<std::vector<GridCell>> Cells;

  // Sizes the table to rows x columns of empty texts.
  void resize(std::int16_t rows, std::int16_t columns);
};

// The grid's row buffer: as many slots as the grid asks for, filled with rows and bookmarks.
struct GridRowBuffer {
  std::int32_t RowCount = 0;
  std::vector<std::vector<GridCell>> values;
  std::vector<std::int32_t> bookmarks;
};

// Fills the buffer's slots from ReadStart (exclusive) onwards or backwards; the buffer's row
// count becomes the number of slots filled.
void GridReadRows(GridRows& table, GridRowBuffer& buffer, bool backwards);

// Stores the texts of the grid's current row into row WriteAt; nothing without WriteAt.
void GridWriteRow(const std::vector<GridCell>& currentRow, GridRows& table);

}  // namespace printing
