#pragma once

#include "clients/BrowserList.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The browser's grid: one row per listed return with its 24 cells, a hidden flag per row that
// the column filters set, the filter value of each column and the search column. The view
// hides the rows that the model hides.
namespace clients {

// The browsers' sort order of two cells: numbers as numbers and before texts, texts without
// regard to case.
bool BrowserCellLess(const QString& x, const QString& y);
// Whether the trimmed cell begins with the trimmed search text, without regard to case.
bool BrowserCellMatches(const QString& cell, const QString& text);
// The items of a column's filter list: the all-entry, the non-empty item, a single blank and
// the distinct trimmed values of the visible rows in row order. Each row has `cells` and
// `hidden`.
template <class Rows>
QStringList FilterListItems(const Rows& rows, int column, const QString& nonEmptyItem) {
  QStringList items = {AllEntry(), nonEmptyItem, QStringLiteral(" ")};
  QSet<QString> seen;
  for (const auto& row : rows) {
    if (row.hidden) continue;
    const QString value = row.cells.at(column).trimmed();
    if (value.isEmpty() || seen.contains(value)) continue;
    seen.insert(value);
    items << value;
  }
  return items;
}

class BrowserGrid : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit BrowserGrid(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The data rows anew.
  void setRows(std::vector<QStringList> rows);
  // Appends one row (missing cells empty, extra ones dropped); its index.
  int appendRow(QStringList cells);
  // Removes every row whose return id (column 2) is the id; how many were removed.
  int removeReturn(const QString& returnId);

  const QString& cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  bool isHidden(int row) const { return rows_.at(row).hidden; }
  int visibleCount() const;
  // The first visible row from the row downwards, else the nearest visible one above it.
  std::optional<int> visibleRowFrom(int row) const;
  // The visible row whose column 2 is the return id.
  std::optional<int> rowOfReturn(const QString& returnId) const;

  // The filter value of each column (trimmed when applied).
  const QString& filter(int column) const { return filters_.at(column); }
  void setFilter(int column, const QString& value) { filters_[column] = value; }
  // Every filter from column 3 on becomes the all-entry.
  void resetFilters();
  // Hides the rows that a filter drops; true when a filter is set. The count of visible rows
  // follows.
  bool applyColumnFilters();
  bool filterSet() const { return filterSet_; }
  // The items of a column's filter list: the all-entry, the non-empty entry followed by a
  // blank, a single blank and the distinct trimmed values of the visible rows in row order.
  QStringList filterItems(int column) const;

  int searchColumn() const { return searchColumn_; }
  void setSearchColumn(int column);
  // Sorts the rows ascending by the column: numbers as numbers, other texts as texts.
  void sortByColumn(int column);
  // The first visible row whose trimmed value in the search column begins with the trimmed
  // text, without regard to case.
  std::optional<int> findPrefix(const QString& text) const;

  // The captions of the columns (row 1) and the group headings (row 0).
  void setCaptions(QStringList captions) { captions_ = std::move(captions); }
  QString caption(int column) const { return captions_.value(column); }

 signals:
  void rowsHiddenChanged();

 private:
  struct Row {
    QStringList cells;
    bool hidden = false;
  };
  std::vector<Row> rows_;
  QStringList filters_;
  QStringList captions_;
  bool filterSet_ = false;
  int searchColumn_ = 12;
};

}  // namespace clients
