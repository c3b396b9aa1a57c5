#pragma once

#include "core/ScheduleGridAccess.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// A schedule grid as a plain cell store behind a table model. Row 0 and column 0 are fixed;
// in a data grid row 0 is hidden, rows 1 to Rows − 2 hold the entries and the last row is the
// empty input row.
namespace schedules {

// The data type codes of the columns that the grids treat apart.
inline constexpr int kTypeLong = 3;
inline constexpr int kTypeSingle = 4;
inline constexpr int kTypeDouble = 5;
inline constexpr int kTypeCurrency = 6;
inline constexpr int kTypeDate = 7;
inline constexpr int kTypeCheckBox = 11;

// The light grey of cells that take no input (0x00BBGGRR).
inline constexpr std::uint32_t kGreyCell = 14737632;

enum class CellPicture { None, Link, Mandatory, Dialog };

struct GridCell {
  QString text;
  QString data;  // "C", "G", "A" + key, "Nein"
  CellPicture picture = CellPicture::None;
  int alignment = -1;  // the grid's alignment code; −1: the column's
  std::optional<std::uint32_t> backColor;
  std::optional<std::uint32_t> foreColor;
  bool checked = false;  // a check-box cell
  QString list;          // the cell's own list
  bool bold = false;
  int fontSize = 0;  // points; 0: the grid's
};

struct GridColumn {
  int dataType = 0;
  QString format;   // "#,###", "#,###.00": display only
  int width = 1000;  // twips; 0 hides the column
  QString list;
  int headerAlignment = 0;
};

class ScheduleGridModel final : public QAbstractTableModel, public core::ScheduleGridAccess {
 public:
  explicit ScheduleGridModel(QObject* parent = nullptr);

  // Rows × columns of empty cells (one fixed row, one fixed column).
  void reset(int rows, int cols);
  void insertGridRow(int row);
  void removeGridRow(int row);
  void appendGridRow();
  // Moves a row to another place; the rows between close up.
  void moveGridRow(int from, int to);

  GridCell& cell(int row, int col) { return cells_.at(row).at(col); }
  const GridCell& cell(int row, int col) const { return cells_.at(row).at(col); }
  // The cells of a row, columns 0 to Cols() − 1, for walking a whole row.
  const GridCell* rowCells(int row) const { return cells_.at(static_cast<std::size_t>(row)).data(); }
  GridColumn& column(int col) { return columns_.at(col); }
  const GridColumn& column(int col) const { return columns_.at(col); }
  // The stored cells of a row beyond the grid's columns: kept as they are and written back.
  QStringList& beyond(int row) { return beyond_.at(row); }
  const QStringList& beyond(int row) const { return beyond_.at(row); }
  bool rowHidden(int row) const { return hidden_.at(row); }
  void setRowHidden(int row, bool hidden) { hidden_.at(row) = hidden; }
  // Tells the views that cells changed.
  void refresh();
  // Sorts rows first to last by the column, ascending or descending (numbers by value).
  void sortRows(int first, int last, int col, bool descending);

  // The grid access of the recalculations.
  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return static_cast<int>(columns_.size()); }
  int FixedRows() const override { return 1; }
  QString TextMatrix(int row, int col) const override { return cell(row, col).text; }
  double ValueMatrix(int row, int col) const override;
  void setTextMatrix(int row, int col, const QString& text) override;
  QString CellData(int row, int col) const override { return cell(row, col).data; }
  void setCellData(int row, int col, const QString& data) override { cell(row, col).data = data; }
  void setCellBackColor(int row, int col, std::uint32_t color) override;

  // The text a cell shows: formatted by its column's format.
  QString displayText(int row, int col) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The editing rule of the view: cells that take no input.
  bool readOnly = false;
  // The last row is the input row, which shows no check boxes; a real-estate grid has none.
  bool inputRow = true;

 private:
  std::vector<std::vector<GridCell>> cells_;
  std::vector<GridColumn> columns_;
  std::vector<bool> hidden_;
  std::vector<QStringList> beyond_;
};

// A colour 0x00BBGGRR as a Qt colour.
QColor bgrColor(std::uint32_t color);

}  // namespace schedules
