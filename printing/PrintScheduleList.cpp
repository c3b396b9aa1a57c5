/*
 * Serves a flat table of schedule rows to a view, with text in the first four columns and a check
 * box in the last. Changes made through add, clear and setData notify the view themselves. Code
 * that edits the vector behind rows() must call refresh afterwards, or the view keeps showing the
 * old values.
 */
#include "printing/PrintScheduleList.h"

namespace printing {

void PrintScheduleList::setCaptions(const QStringList& captions) {
  captions_ = captions;
  emit headerDataChanged(Qt::Horizontal, 0, kMarkColumn);
}

void PrintScheduleList::clear() {
  beginResetModel();
  // Only the rows go; the captions stay for the next filling.
  rows_.clear();
  endResetModel();
}

void PrintScheduleList::add(const PrintScheduleRow& row) {
  const int at = static_cast<int>(rows_.size());
  beginInsertRows({}, at, at);
  rows_.push_back(row);
  endInsertRows();
}

void PrintScheduleList::refresh() {
  // An empty list has no last row to form an index from, so nothing is signalled.
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kMarkColumn));
}

int PrintScheduleList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

int PrintScheduleList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kMarkColumn + 1; }

QVariant PrintScheduleList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const PrintScheduleRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (index.column() == kMarkColumn) {
    if (role == Qt::CheckStateRole) return row.mark ? Qt::Checked : Qt::Unchecked;
    // The mark column returns no text, only its check state.
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return row.title;
    case 1:
      return row.key;
    case 2:
      return row.stateText;
    default:
      // Cuts the date to its first ten characters, which drops anything after a date like
      // 31.12.2020.
      return row.date.left(10);
  }
}

bool PrintScheduleList::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only the tick can be edited; the text columns refuse any change.
  if (!index.isValid() || index.column() != kMarkColumn || role != Qt::CheckStateRole) return false;
  rows_[static_cast<std::size_t>(index.row())].mark = value.toInt() == Qt::Checked;
  emit dataChanged(index, index);
  return true;
}

QVariant PrintScheduleList::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  // A section without a caption yields an empty string.
  return captions_.value(section);
}

Qt::ItemFlags PrintScheduleList::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == kMarkColumn) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

}  // namespace printing
