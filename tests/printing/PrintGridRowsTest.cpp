#include "printing/PrintGridModel.h"
#include "printing/PrintGridRows.h"

#include <gtest/gtest.h>

namespace {

using printing::CellText;
using printing::GridCell;
using printing::GridRowBuffer;
using printing::GridRows;

// Five rows of two columns: "r0" … "r4" and a mark.
GridRows fiveRows() {
  GridRows table;
  table.resize(5, 2);
  for (int r = 0; r < 5; ++r) {
    table.Cells[static_cast<std::size_t>(r)][0] = QStringLiteral("r%1").arg(r);
    table.Cells[static_cast<std::size_t>(r)][1] = r % 2 == 0;
  }
  return table;
}

QStringList firstCells(const GridRowBuffer& buffer) {
  QStringList cells;
  for (const auto& row : buffer.values) cells << CellText(row.at(0));
  return cells;
}

TEST(PrintGridRows, ReadsForwardsAndBackwardsIntoTheSlotsThereAre) {
  struct Case {
    std::optional<std::int32_t> start;
    bool backwards;
    std::int32_t wanted;
    QStringList rows;
    std::vector<std::int32_t> bookmarks;
  };
  const Case cases[] = {
      {1, false, 3, {"r2", "r3", "r4"}, {2, 3, 4}},
      {std::nullopt, true, 3, {"r4", "r3", "r2"}, {4, 3, 2}},
      {std::nullopt, false, 3, {"r0", "r1", "r2"}, {0, 1, 2}},
      {3, false, 3, {"r4"}, {4}},
      {1, true, 3, {"r0"}, {0}},
      {4, false, 3, {}, {}},
  };
  for (const Case& c : cases) {
    GridRows table = fiveRows();
    table.ReadStart = c.start;
    GridRowBuffer buffer;
    buffer.RowCount = c.wanted;
    printing::GridReadRows(table, buffer, c.backwards);
    EXPECT_EQ(firstCells(buffer), c.rows) << c.start.value_or(-1) << c.backwards;
    EXPECT_EQ(buffer.bookmarks, c.bookmarks);
    EXPECT_EQ(buffer.RowCount, static_cast<std::int32_t>(c.rows.size()));
  }
}

TEST(PrintGridRows, BooleanCellsReadAsMarks) {
  GridRows table = fiveRows();
  GridRowBuffer buffer;
  buffer.RowCount = 2;
  printing::GridReadRows(table, buffer, false);
  EXPECT_EQ(CellText(buffer.values.at(0).at(1)), QStringLiteral("-1"));
  EXPECT_EQ(CellText(buffer.values.at(1).at(1)), QStringLiteral("0"));
  EXPECT_TRUE(printing::CellMarked(GridCell(QStringLiteral("-1"))));
  EXPECT_FALSE(printing::CellMarked(GridCell(QStringLiteral("0"))));
  EXPECT_FALSE(printing::CellMarked(GridCell(QString())));
}

TEST(PrintGridRows, WritesTheCurrentRowOnlyAtWriteAt) {
  GridRows table = fiveRows();
  const std::vector<GridCell> edited{QStringLiteral("new"), true};
  printing::GridWriteRow(edited, table);
  EXPECT_EQ(CellText(table.Cells[2][0]), QStringLiteral("r2"));
  for (int r = 0; r < 5; ++r) EXPECT_EQ(CellText(table.Cells[static_cast<std::size_t>(r)][0]), QStringLiteral("r%1").arg(r));

  table.WriteAt = 3;
  printing::GridWriteRow(edited, table);
  EXPECT_EQ(CellText(table.Cells[3][0]), QStringLiteral("new"));
  EXPECT_EQ(table.Cells[3][1], GridCell(QStringLiteral("-1")));
  table.WriteAt = 9;
  printing::GridWriteRow(edited, table);
  EXPECT_EQ(CellText(table.Cells[4][0]), QStringLiteral("r4"));
}

TEST(PrintGridModel, ShowsMarksAsBoxesAndMissingPagesGreyAndWritesOneRow) {
  GridRows table;
  table.resize(3, 11);
  const char* pages[] = {"AB--", "ABCD", "A---"};
  for (int r = 0; r < 3; ++r) {
    table.Cells[static_cast<std::size_t>(r)][0] = QStringLiteral("Form %1").arg(r);
    for (int j = 0; j < 4; ++j) table.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(4 + j)] = QStringLiteral("0");
    table.Cells[static_cast<std::size_t>(r)][8] = QString::fromLatin1(pages[r]);
  }
  table.Cells[0][4] = QStringLiteral("-1");
  printing::PrintGridModel model(table);
  model.refresh();
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(0, 4), Qt::CheckStateRole), Qt::Checked);
  EXPECT_EQ(model.data(model.index(0, 5), Qt::CheckStateRole), Qt::Unchecked);
  EXPECT_FALSE(model.data(model.index(0, 6), Qt::CheckStateRole).isValid());
  EXPECT_TRUE(model.data(model.index(0, 6), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model.flags(model.index(0, 4)).testFlag(Qt::ItemIsUserCheckable));
  EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));

  std::vector<GridCell> row = model.gridRow(1);
  row[6] = QStringLiteral("-1");
  model.commitRow(1, row);
  EXPECT_EQ(CellText(table.Cells[1][6]), QStringLiteral("-1"));
  EXPECT_EQ(CellText(table.Cells[0][4]), QStringLiteral("-1"));
  EXPECT_EQ(CellText(table.Cells[2][6]), QStringLiteral("0"));
  EXPECT_FALSE(table.WriteAt.has_value());
  EXPECT_EQ(model.data(model.index(1, 6), Qt::CheckStateRole), Qt::Checked);
}

}  // namespace
