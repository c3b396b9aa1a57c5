#pragma once

#include <QString>

#include <cstdint>

// The data grid of a schedule window as the canton and federal recalculations see it: rows
// and columns with the fixed ones counted (row 0 and column 0 are fixed), the cells' texts and
// values, and what a recalculation may write.
namespace core {

class ScheduleGridAccess {
 public:
  virtual ~ScheduleGridAccess() = default;

  virtual int Rows() const = 0;
  virtual int Cols() const = 0;
  virtual int FixedRows() const = 0;
  virtual QString TextMatrix(int row, int col) const = 0;
  // −1 for a ticked check box, else the numeric value of the text.
  virtual double ValueMatrix(int row, int col) const = 0;
  virtual void setTextMatrix(int row, int col, const QString& text) = 0;
  virtual QString CellData(int row, int col) const = 0;
  virtual void setCellData(int row, int col, const QString& data) = 0;
  // A colour as 0x00BBGGRR.
  virtual void setCellBackColor(int row, int col, std::uint32_t color) = 0;
};

}  // namespace core
