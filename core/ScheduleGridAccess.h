#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace core {

// The cells of a schedule window's data grid, addressed by row and column from 0.
class ScheduleGridAccess {
 public:
  virtual ~ScheduleGridAccess() = default;

  virtual QString TextMatrix(int row, int column) const = 0;
  virtual void setTextMatrix(int row, int column, const QString& text) = 0;
  // The cell's numeric value (0 for a text that is no number).
  virtual double ValueMatrix(int row, int column) const = 0;
  virtual int FixedRows() const = 0;
  virtual int Rows() const = 0;
  // The back colour as a Windows colour value (red in the low byte).
  virtual void setCellBackColor(int row, int column, std::int32_t winColor) = 0;
  virtual void setCellData(int row, int column, const QString& data) = 0;
};

// The data grid of a schedule window: the window itself when it is one, else its child
// "VSFlexGrid1"; nothing for a window without one.
ScheduleGridAccess* scheduleGridOf(QWidget* window);

}  // namespace core
