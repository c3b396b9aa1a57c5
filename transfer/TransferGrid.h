#pragma once

#include "transfer/TransferModes.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The grid of the transfer browser. Its rows are those the jobs read: row 0 the group
// captions, row 1 the column captions, row 2 the filter row (one filter value per column),
// rows 3 and up one listed return each with its mark in column 0. A data row is hidden when a
// filter drops it; the view shows the data rows only.
namespace transfer {

class TransferGrid final : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TransferGrid(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The columns anew, each with whether it carries a filter; the data rows go.
  void setColumns(std::vector<bool> filterable);
  bool filterable(int column) const;
  // Which data cells take typed or chosen text (the mark column never).
  void setEditable(std::function<bool(int row, int column)> editable) { editable_ = std::move(editable); }
  // The columns whose texts stand at the right (numbers, postal codes).
  void setRightAligned(std::vector<int> columns) { rightAligned_ = std::move(columns); }

  void setHeader(QStringList groups, QStringList captions);
  // The data rows anew (missing cells empty); every row visible.
  void setRows(std::vector<QStringList> rows);
  int dataRows() const { return static_cast<int>(rows_.size()); }

  const QString& cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  bool isHidden(int row) const;
  // Hides or shows a data row until the filters are applied again.
  void setHidden(int row, bool hidden);

  const QString& filter(int column) const { return cell(2, column); }
  void setFilter(int column, const QString& value) { setCell(2, column, value); }
  bool filtered(int column) const;
  // Every filterable column's filter becomes the all-entry of the user's language.
  void resetFilters();
  // Shows every data row, then hides each that a filter of a filterable column drops; the
  // number of visible data rows.
  int applyFilters();
  int visibleCount() const;
  // The filter list of a column: the all-entry, the not-empty entry, a blank, then each
  // distinct non-empty trimmed value of the visible data rows, in row order.
  QStringList filterItems(int column) const;

  // Sorts the data rows ascending by the column: numbers as numbers, other texts as texts.
  void sortByColumn(int column);
  // The first visible data row whose cell in the column, trimmed and cut to the length of
  // the text, equals it without regard to case; nothing for a blank text.
  std::optional<int> findPrefix(int column, const QString& text) const;
  int searchColumn() const { return searchColumn_; }
  void setSearchColumn(int column);

  // A non-zero mark (-1 or 1) on a visible data row.
  bool isMarked(int row) const;
  // Toggles the row's mark.
  void toggleMark(int row);
  // Every visible row from `from` to `to` (both included) gets the opposite of `from`'s mark.
  void markRange(int from, int to);
  // Visible rows "-1", hidden rows "0".
  void markAll();
  void unmarkAll();

 private:
  struct Row {
    QStringList cells;
    bool hidden = false;
  };
  Row& row(int gridRow);
  const Row& row(int gridRow) const;
  void marksChanged();

  int columns_ = kTransferColumns;
  std::vector<bool> filterable_;
  std::function<bool(int, int)> editable_;
  std::vector<int> rightAligned_{3, 7, 9};
  std::vector<Row> header_;
  std::vector<Row> rows_;
  int searchColumn_ = 3;
};

}  // namespace transfer
