/*
 * Holds the return list in memory as a Qt table model and decides which rows count as visible.
 * Rows come in whole through setRows or singly through appendRow, and always start visible.
 * Changing a filter value has no effect until applyColumnFilters recomputes the hidden flags from
 * all the filters together. Hidden rows stay in the model and keep their row numbers, so the
 * lookups test the flag themselves.
 */
#include "clients/BrowserGrid.h"

#include "clients/BrowserList.h"

#include <algorithm>

namespace clients {
namespace {

std::optional<double> number(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

bool BrowserCellLess(const QString& x, const QString& y) {
  const std::optional<double> nx = number(x);
  const std::optional<double> ny = number(y);
  if (nx && ny) return *nx < *ny;
  // Reached with at most one number, and that one sorts first: "9", "10", "abc". Two texts leave
  // both optionals empty and fall through to the text comparison.
  if (nx != ny && (nx || ny)) return nx.has_value();
  return x.compare(y, Qt::CaseInsensitive) < 0;
}

bool BrowserCellMatches(const QString& cell, const QString& text) {
  const QString t = text.trimmed();
  return !t.isEmpty() && cell.trimmed().startsWith(t, Qt::CaseInsensitive);
}

BrowserGrid::BrowserGrid(QObject* parent) : QAbstractTableModel(parent) {
  // An empty filter is not the all-entry: applied, it keeps only rows whose cell is empty.
  // resetFilters therefore has to run before the first applyColumnFilters.
  for (int c = 0; c < kBrowserColumns; ++c) filters_ << QString();
}

int BrowserGrid::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BrowserGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kBrowserColumns; }

QVariant BrowserGrid::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const QString& text = cell(index.row(), index.column());
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return text;
  if (role == Qt::TextAlignmentRole) {
    const bool number = index.column() == 3 || index.column() == 9;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

QVariant BrowserGrid::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return caption(section);
  return {};
}

void BrowserGrid::setRows(std::vector<QStringList> rows) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(rows.size());
  // Short rows are padded because the other methods index columns up to kBrowserColumns - 1
  // without a check.
  for (QStringList& cells : rows) {
    while (cells.size() < kBrowserColumns) cells << QString();
    rows_.push_back({std::move(cells), false});
  }
  endResetModel();
}

int BrowserGrid::appendRow(QStringList cells) {
  while (cells.size() < kBrowserColumns) cells << QString();
  while (cells.size() > kBrowserColumns) cells.removeLast();
  const int row = static_cast<int>(rows_.size());
  beginInsertRows({}, row, row);
  rows_.push_back({std::move(cells), false});
  endInsertRows();
  return row;
}

int BrowserGrid::removeReturn(const QString& returnId) {
  int removed = 0;
  // Runs from the last row up, so that erasing a row does not shift the ones still to be tested.
  // Hidden rows are removed too.
  for (int r = static_cast<int>(rows_.size()) - 1; r >= 0; --r) {
    if (rows_[r].cells.at(2).trimmed() != returnId.trimmed()) continue;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
    ++removed;
  }
  return removed;
}

const QString& BrowserGrid::cell(int row, int column) const { return rows_.at(row).cells.at(column); }

void BrowserGrid::setCell(int row, int column, const QString& text) {
  rows_.at(row).cells[column] = text;
  emit dataChanged(index(row, column), index(row, column));
}

int BrowserGrid::visibleCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.hidden; }));
}

std::optional<int> BrowserGrid::visibleRowFrom(int row) const {
  const int n = static_cast<int>(rows_.size());
  for (int r = std::max(0, row); r < n; ++r)
    if (!rows_[r].hidden) return r;
  // Reached when everything from the row down is hidden or the row lies past the end. With five
  // rows of which 3 and 4 are hidden, starting at 3 gives 2.
  for (int r = std::min(row, n - 1); r >= 0; --r)
    if (!rows_[r].hidden) return r;
  return std::nullopt;
}

std::optional<int> BrowserGrid::rowOfReturn(const QString& returnId) const {
  if (returnId.trimmed().isEmpty()) return std::nullopt;
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
    if (!rows_[r].hidden && rows_[r].cells.at(2).trimmed() == returnId.trimmed()) return r;
  return std::nullopt;
}

void BrowserGrid::resetFilters() {
  for (int c = 3; c < kBrowserColumns; ++c) filters_[c] = AllEntry();
}

bool BrowserGrid::applyColumnFilters() {
  // Starts with everything visible, after which each filter can only hide more, so a row has to
  // pass them all.
  for (Row& row : rows_) row.hidden = false;
  filterSet_ = false;
  for (int c = 3; c < kBrowserColumns; ++c) {
    const QString f = filters_.at(c).trimmed();
    if (IsAllEntry(f)) continue;
    filterSet_ = true;
    const bool nonEmpty = IsNonEmptyEntry(f);
    for (Row& row : rows_) {
      const QString v = row.cells.at(c).trimmed();
      // An exact match always stays. Otherwise the cell stays only if it has text and the filter
      // is the non-empty entry. The single blank of the filter list trims to an empty text and so
      // keeps just the empty cells.
      if (v != f && (v.isEmpty() || !nonEmpty)) row.hidden = true;
    }
  }
  emit rowsHiddenChanged();
  return filterSet_;
}

QStringList BrowserGrid::filterItems(int column) const {
  // The blank added to the entry does no harm later, since applyColumnFilters trims the value
  // before comparing it.
  return FilterListItems(rows_, column, NonEmptyEntry() + QLatin1Char(' '));
}

void BrowserGrid::setSearchColumn(int column) {
  searchColumn_ = column;
  emit headerDataChanged(Qt::Horizontal, 0, kBrowserColumns - 1);
}

void BrowserGrid::sortByColumn(int column) {
  if (column < 0 || column >= kBrowserColumns) return;
  emit layoutAboutToBeChanged();
  // The sort is stable, so rows equal in this column keep the order of an earlier sort. The hidden
  // flag moves along with its row.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [column](const Row& a, const Row& b) { return BrowserCellLess(a.cells.at(column), b.cells.at(column)); });
  emit layoutChanged();
}

std::optional<int> BrowserGrid::findPrefix(const QString& text) const {
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
    if (!rows_[r].hidden && BrowserCellMatches(rows_[r].cells.at(searchColumn_), text)) return r;
  return std::nullopt;
}

}  // namespace clients
