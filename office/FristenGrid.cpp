/*
 * Keeps the deadline rows in memory for a Qt view and filters, sorts and searches them there.
 * setRows fills the model and fits the filter list to the column count, but filters take effect
 * only when FilterAnwenden runs and recomputes the hidden flags. The count of shown rows and the
 * prefix search read those flags, so a filter value set since the last run does not count yet.
 */
#include "office/FristenGrid.h"

#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"
#include "office/FristenSpalten.h"

#include <QDate>

#include <algorithm>

namespace office {
namespace {

// A date cell as a sortable key; a text that is no date sorts as empty.
QDate dateKey(const QString& text) {
  // An invalid QDate compares less than a valid one, so empty or unreadable dates come first in
  // the ascending sort.
  const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
  return date.isValid() ? date : QDate();
}

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

FristenGrid::FristenGrid(QObject* parent) : QAbstractTableModel(parent) { setRows(kFristenSpalten, {}); }

int FristenGrid::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FristenGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant FristenGrid::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const QString& text = cell(index.row(), index.column());
  // The mark column answers only with a check state, never with its raw text. setData refuses the
  // check-state role, so a mark is set by writing its text, for example "-1".
  if (index.column() == spalte::Mark) {
    if (role == Qt::CheckStateRole) return isMarked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) return text;
  return {};
}

bool FristenGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || (role != Qt::EditRole && role != Qt::DisplayRole)) return false;
  setCell(index.row(), index.column(), value.toString());
  return true;
}

Qt::ItemFlags FristenGrid::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == spalte::Mark) return f;
  return f | Qt::ItemIsEditable;
}

QVariant FristenGrid::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return caption(section);
  return {};
}

void FristenGrid::setRows(int columns, std::vector<QStringList> rows) {
  beginResetModel();
  // filters_ must stay columns_ long, because FilterAnwenden indexes it by column. Going from 40
  // to 39 columns drops the last filter; going back gives that column the all-entry again.
  if (columns != columns_) {
    columns_ = columns;
    while (filters_.size() < columns_) filters_ << clients::AllEntry();
    while (filters_.size() > columns_) filters_.removeLast();
  }
  rows_.clear();
  rows_.reserve(rows.size());
  for (QStringList& cells : rows) {
    while (cells.size() < columns_) cells << QString();
    while (cells.size() > columns_) cells.removeLast();
    rows_.push_back({std::move(cells), false});
  }
  endResetModel();
}

std::vector<QStringList> FristenGrid::rows() const {
  std::vector<QStringList> cells;
  cells.reserve(rows_.size());
  for (const Row& row : rows_) cells.push_back(row.cells);
  return cells;
}

const QString& FristenGrid::cell(int row, int column) const { return rows_.at(row).cells.at(column); }

void FristenGrid::setCell(int row, int column, const QString& text) {
  rows_.at(row).cells[column] = text;
  emit dataChanged(index(row, column), index(row, column));
}

// Sets the flag without a signal, and the next FilterAnwenden overwrites it.
void FristenGrid::setHidden(int row, bool hidden) { rows_.at(row).hidden = hidden; }

bool FristenGrid::isMarked(int row) const {
  const QString mark = cell(row, spalte::Mark).trimmed();
  return mark == QLatin1String("-1") || mark == QLatin1String("1");
}

int FristenGrid::visibleCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.hidden; }));
}

void FristenGrid::resetFilters() {
  for (int c = 3; c < columns_; ++c) filters_[c] = clients::AllEntry();
}

bool FristenGrid::filtered(int column) const {
  return column >= 3 && column < columns_ && !clients::IsAllEntry(filters_.at(column).trimmed());
}

int FristenGrid::FilterAnwenden(const FilterBoxen& boxen) {
  filterSet_ = false;
  // Starts with every row shown; the loop below only ever hides, so a row must pass each column
  // filter and box to stay.
  for (Row& row : rows_) row.hidden = false;
  for (int c = 3; c < columns_; ++c) {
    const QString f = filters_.at(c).trimmed();
    const bool all = clients::IsAllEntry(f);
    // Follows the column filters alone: a ticked box leaves filterSet_ false.
    if (!all) filterSet_ = true;
    const bool nonEmpty = clients::IsNonEmptyEntry(f);
    const bool boxColumn = (c == 10 && boxen.nurFormErhalten) || (c == 12 && boxen.nurNichtErledigt) ||
                           (c == 18 && boxen.nurNichtBewilligt);
    if (all && !boxColumn) continue;
    for (Row& row : rows_) {
      const QString v = row.cells.at(c).trimmed();
      bool a = !all && f != v;
      if (c == 10 && boxen.nurFormErhalten && v.isEmpty()) a = true;
      if (c == 12 && boxen.nurNichtErledigt && !v.isEmpty()) a = true;
      if (c == 18 && boxen.nurNichtBewilligt && !v.isEmpty()) a = true;
      // The non-empty entry differs from ordinary cell text, so a is true for filled cells too,
      // and b then limits the hiding to empty ones. With a plain filter "ZH", b is true and a cell
      // "BE" hides its row.
      const bool b = v.isEmpty() || !nonEmpty;
      if (a && b) row.hidden = true;
    }
  }
  emit rowsHiddenChanged();
  return visibleCount();
}

QStringList FristenGrid::filterItems(int column) const {
  // The blank added to the entry does no harm when it comes back as a filter, since FilterAnwenden
  // trims the value first.
  return clients::FilterListItems(rows_, column, clients::NonEmptyEntry() + QLatin1Char(' '));
}

void FristenGrid::setSearchColumn(int column) {
  // std::clamp needs an upper bound not below the lower one, hence the inner max. With 40 columns
  // a requested 50 becomes 39 and 0 becomes 2.
  searchColumn_ = std::clamp(column, 2, std::max(2, columns_ - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void FristenGrid::sortByColumn(int column) {
  if (column < 0 || column >= columns_) return;
  emit layoutAboutToBeChanged();
  // As dates, 03.01.2024 comes before 02.02.2024, which a plain text comparison would reverse. The
  // sort is stable, so rows with equal keys keep their previous order, and each row takes its
  // hidden flag along.
  if (IsDatumSpalte(column))
    std::stable_sort(rows_.begin(), rows_.end(), [column](const Row& a, const Row& b) {
      return dateKey(a.cells.at(column)) < dateKey(b.cells.at(column));
    });
  else
    std::stable_sort(rows_.begin(), rows_.end(), [column](const Row& a, const Row& b) {
      return clients::BrowserCellLess(a.cells.at(column), b.cells.at(column));
    });
  emit layoutChanged();
}

std::optional<int> FristenGrid::findPrefix(const QString& text) const {
  if (blank(text)) return std::nullopt;
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
    if (!rows_[r].hidden && clients::BrowserCellMatches(rows_[r].cells.at(searchColumn_), text)) return r;
  return std::nullopt;
}

}  // namespace office
