#pragma once

#include "printing/PrintGridRows.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// The model of a print dialog's page grid over the dialog's table: it reads the rows through
// GridReadRows and writes a changed row back through GridWriteRow. Columns 4 to 7 are the
// print marks of pages 1 to 4, shown as boxes; a page the form lacks is a grey cell without a
// box. Qt never changes a mark by itself: the dialog's click rules do.
namespace printing {

class PrintGridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit PrintGridModel(GridRows& table, QObject* parent = nullptr);

  // The captions of the columns shown.
  void setCaptions(const QStringList& captions);
  // Whether a page cell (row, page 0 to 3) is "NotAvailable"; by default a page whose letter
  // in column 8 is "-".
  void setNotAvailable(std::function<bool(const std::vector<GridCell>& row, int page)> rule);

  // A column of dates that shows only the date of a "dd.mm.yyyy hh:mm:ss" text.
  void setDateColumn(int column) { dateColumn_ = column; }

  // Reads every row of the table again.
  void refresh();
  // A row as the grid holds it; empty past the end.
  std::vector<GridCell> gridRow(int row) const;
  // Changes a row of the grid and writes it into the table.
  void commitRow(int row, const std::vector<GridCell>& values);
  bool notAvailable(int row, int page) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  static constexpr int kFirstMark = 4;
  static constexpr int kPagesColumn = 8;

 private:
  GridRows& table_;
  GridRowBuffer rows_;
  QStringList captions_;
  int dateColumn_ = -1;
  std::function<bool(const std::vector<GridCell>&, int)> notAvailable_;
};

}  // namespace printing
