#pragma once

#include "core/NumericValue.h"
#include "core/ScheduleGridAccess.h"

#include <QStringList>

#include <vector>

namespace canton_testing {

// A schedule window's grid in memory: row 0 fixed, then the entries, then the input row.
class GridDouble final : public core::ScheduleGridAccess {
 public:
  GridDouble(int entries, int cols) : cells_(static_cast<std::size_t>(entries + 2), QStringList(cols, QString())) {}

  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return static_cast<int>(cells_.front().size()); }
  int FixedRows() const override { return 1; }
  QString TextMatrix(int row, int col) const override { return cells_.at(static_cast<std::size_t>(row)).at(col); }
  double ValueMatrix(int row, int col) const override { return core::numericValue(TextMatrix(row, col)); }
  void setTextMatrix(int row, int col, const QString& text) override { cells_.at(static_cast<std::size_t>(row))[col] = text; }
  QString CellData(int, int) const override { return {}; }
  void setCellData(int, int, const QString&) override {}
  void setCellBackColor(int, int, std::uint32_t) override {}

  // Entry n (from 1): its cells from column 1 on.
  void setEntry(int n, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) setTextMatrix(n, c + 1, cells.at(c));
  }
  QString at(int n, int col) const { return TextMatrix(n, col); }

 private:
  std::vector<QStringList> cells_;
};

}  // namespace canton_testing
