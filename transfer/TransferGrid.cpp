#include "transfer/TransferGrid.h"

#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"

#include <algorithm>

namespace transfer {
namespace {

bool markSet(const QString& mark) {
  bool ok = false;
  const int value = mark.trimmed().toInt(&ok);
  return ok && value != 0;
}

}  // namespace

TransferGrid::TransferGrid(QObject* parent) : QAbstractTableModel(parent) {
  for (int c = 0; c < kTransferColumns; ++c) filterable_.push_back(Filterable(c));
  header_.resize(kHeaderRows);
  for (Row& r : header_) {
    r.hidden = true;
    for (int c = 0; c < kTransferColumns; ++c) r.cells << QString();
  }
}

void TransferGrid::setColumns(std::vector<bool> filterable) {
  beginResetModel();
  columns_ = static_cast<int>(filterable.size());
  filterable_ = std::move(filterable);
  for (Row& r : header_) {
    while (r.cells.size() < columns_) r.cells << QString();
    while (r.cells.size() > columns_) r.cells.removeLast();
  }
  rows_.clear();
  endResetModel();
}

bool TransferGrid::filterable(int column) const {
  return column >= 0 && column < columns_ && filterable_[static_cast<std::size_t>(column)];
}

void TransferGrid::setHidden(int gridRow, bool hidden) {
  if (gridRow < kHeaderRows) return;
  row(gridRow).hidden = hidden;
}

int TransferGrid::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kHeaderRows + dataRows();
}

int TransferGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TransferGrid::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const QString& text = cell(index.row(), index.column());
  if (index.column() == 0 && index.row() >= kHeaderRows) {
    if (role == Qt::CheckStateRole) return markSet(text) ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return text;
  if (role == Qt::TextAlignmentRole) {
    const bool right = std::find(rightAligned_.begin(), rightAligned_.end(), index.column()) != rightAligned_.end();
    return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

bool TransferGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (index.isValid() && role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable)) {
    setCell(index.row(), index.column(), value.toString());
    return true;
  }
  if (!index.isValid() || index.column() != 0 || index.row() < kHeaderRows || role != Qt::CheckStateRole) return false;
  setCell(index.row(), 0, value.toInt() == Qt::Checked ? QStringLiteral("-1") : QStringLiteral("0"));
  return true;
}

Qt::ItemFlags TransferGrid::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == 0 && index.row() >= kHeaderRows) f |= Qt::ItemIsUserCheckable;
  if (index.isValid() && editable_ && editable_(index.row(), index.column())) f |= Qt::ItemIsEditable;
  return f;
}

QVariant TransferGrid::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_)
    return cell(1, section);
  return {};
}

void TransferGrid::setHeader(QStringList groups, QStringList captions) {
  for (int c = 0; c < columns_; ++c) {
    header_[0].cells[c] = groups.value(c);
    header_[1].cells[c] = captions.value(c);
  }
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void TransferGrid::setRows(std::vector<QStringList> rows) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(rows.size());
  for (QStringList& cells : rows) {
    while (cells.size() < columns_) cells << QString();
    while (cells.size() > columns_) cells.removeLast();
    rows_.push_back({std::move(cells), false});
  }
  endResetModel();
}

TransferGrid::Row& TransferGrid::row(int gridRow) {
  return gridRow < kHeaderRows ? header_.at(gridRow) : rows_.at(gridRow - kHeaderRows);
}

const TransferGrid::Row& TransferGrid::row(int gridRow) const {
  return gridRow < kHeaderRows ? header_.at(gridRow) : rows_.at(gridRow - kHeaderRows);
}

const QString& TransferGrid::cell(int gridRow, int column) const { return row(gridRow).cells.at(column); }

void TransferGrid::setCell(int gridRow, int column, const QString& text) {
  row(gridRow).cells[column] = text;
  if (gridRow < kHeaderRows)
    emit headerDataChanged(Qt::Horizontal, column, column);
  else
    emit dataChanged(index(gridRow, column), index(gridRow, column));
}

bool TransferGrid::isHidden(int gridRow) const { return row(gridRow).hidden; }

bool TransferGrid::filtered(int column) const {
  return filterable(column) && !clients::IsAllEntry(filter(column).trimmed());
}

void TransferGrid::resetFilters() {
  for (int c = 0; c < columns_; ++c)
    if (filterable(c)) header_[2].cells[c] = clients::AllEntry();
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

int TransferGrid::applyFilters() {
  for (Row& r : rows_) r.hidden = false;
  for (int c = 0; c < columns_; ++c) {
    if (!filtered(c)) continue;
    const QString f = filter(c).trimmed();
    const bool nonEmpty = clients::IsNonEmptyEntry(f);
    for (Row& r : rows_) {
      const QString v = r.cells.at(c).trimmed();
      if (nonEmpty ? v.isEmpty() : v != f) r.hidden = true;
    }
  }
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  return visibleCount();
}

int TransferGrid::visibleCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.hidden; }));
}

QStringList TransferGrid::filterItems(int column) const {
  return clients::FilterListItems(rows_, column, clients::NonEmptyEntry());
}

void TransferGrid::sortByColumn(int column) {
  if (column < 0 || column >= columns_) return;
  emit layoutAboutToBeChanged();
  std::stable_sort(rows_.begin(), rows_.end(), [column](const Row& a, const Row& b) {
    return clients::BrowserCellLess(a.cells.at(column), b.cells.at(column));
  });
  emit layoutChanged();
}

std::optional<int> TransferGrid::findPrefix(int column, const QString& text) const {
  if (text.trimmed().isEmpty() || column < 0 || column >= columns_) return std::nullopt;
  for (int r = 0; r < dataRows(); ++r) {
    const Row& data = rows_[r];
    if (!data.hidden && data.cells.at(column).trimmed().left(text.size()).compare(text, Qt::CaseInsensitive) == 0)
      return kHeaderRows + r;
  }
  return std::nullopt;
}

void TransferGrid::setSearchColumn(int column) {
  searchColumn_ = column;
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

bool TransferGrid::isMarked(int gridRow) const {
  return gridRow >= kHeaderRows && !isHidden(gridRow) && markSet(cell(gridRow, 0));
}

void TransferGrid::toggleMark(int gridRow) {
  if (gridRow < kHeaderRows) return;
  setCell(gridRow, 0, markSet(cell(gridRow, 0)) ? QStringLiteral("0") : QStringLiteral("-1"));
}

void TransferGrid::markRange(int from, int to) {
  if (from < kHeaderRows || to < kHeaderRows) return;
  const QString mark = markSet(cell(from, 0)) ? QStringLiteral("0") : QStringLiteral("-1");
  for (int r = std::min(from, to); r <= std::max(from, to) && r < rowCount(); ++r)
    if (!isHidden(r)) row(r).cells[0] = mark;
  marksChanged();
}

void TransferGrid::markAll() {
  for (Row& r : rows_) r.cells[0] = r.hidden ? QStringLiteral("0") : QStringLiteral("-1");
  marksChanged();
}

void TransferGrid::unmarkAll() {
  for (Row& r : rows_) r.cells[0] = QStringLiteral("0");
  marksChanged();
}

void TransferGrid::marksChanged() {
  if (!rows_.empty()) emit dataChanged(index(kHeaderRows, 0), index(rowCount() - 1, 0));
}

}  // namespace transfer
