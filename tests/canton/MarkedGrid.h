#pragma once

#include "core/NumericValue.h"
#include "core/ScheduleGridAccess.h"

#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace canton_testing {

// A schedule window's grid in memory (row 0 fixed, the entries, the total row) that keeps the
// colours and tags written into it.
class MarkedGrid final : public core::ScheduleGridAccess {
 public:
  static constexpr std::uint32_t kGrey = 0xE0E0E0;
  static constexpr std::uint32_t kWhite = 0xFFFFFF;

  MarkedGrid(int entries, int cols) : cells_(static_cast<std::size_t>(entries + 2), QStringList(cols, QString())) {}

  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return static_cast<int>(cells_.front().size()); }
  int FixedRows() const override { return 1; }
  QString TextMatrix(int row, int col) const override { return cells_.at(static_cast<std::size_t>(row)).at(col); }
  double ValueMatrix(int row, int col) const override { return core::numericValue(TextMatrix(row, col)); }
  void setTextMatrix(int row, int col, const QString& text) override { cells_.at(static_cast<std::size_t>(row))[col] = text; }
  QString CellData(int row, int col) const override { return tags_.count({row, col}) ? tags_.at({row, col}) : QString(); }
  void setCellData(int row, int col, const QString& data) override { tags_[{row, col}] = data; }
  void setCellBackColor(int row, int col, std::uint32_t color) override { colours_[{row, col}] = color; }

  void set(int row, int col, const char* text) { setTextMatrix(row, col, QString::fromUtf8(text)); }
  // Entry n (from 1): its cells from column 1 on.
  void setEntry(int n, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) setTextMatrix(n, c + 1, cells.at(c));
  }
  QString at(int row, int col) const { return TextMatrix(row, col); }
  std::uint32_t colour(int row, int col) const { return colours_.count({row, col}) ? colours_.at({row, col}) : 0; }
  bool marked(int row, int col) const { return colour(row, col) == kGrey && CellData(row, col) == QLatin1String("E"); }
  bool typed(int row, int col) const { return colour(row, col) == kWhite && CellData(row, col).isEmpty(); }

 private:
  std::vector<QStringList> cells_;
  std::map<std::pair<int, int>, QString> tags_;
  std::map<std::pair<int, int>, std::uint32_t> colours_;
};

}  // namespace canton_testing
