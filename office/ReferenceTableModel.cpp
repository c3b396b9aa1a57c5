/*
 * Serves rows of raw values as an editable flat table. What a cell shows comes from show_, and an
 * edit goes through store_, whose answer becomes the new raw value. Without store_ the table is
 * read-only.
 */
#include "office/ReferenceTableModel.h"

namespace office {

// `show` must be callable, because data() uses it without a check. Each row needs at least
// `columns` values.
ReferenceTableModel::ReferenceTableModel(std::vector<QVariantList> rows, int columns, Show show, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), columns_(columns), show_(std::move(show)) {}

void ReferenceTableModel::setCaptions(const QStringList& captions) {
  captions_ = captions;
  // With no columns the last section would be -1, so no signal is sent.
  if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

const QVariant& ReferenceTableModel::stored(int row, int column) const {
  return rows_.at(static_cast<std::size_t>(row)).at(column);
}

int ReferenceTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children in a flat table.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReferenceTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ReferenceTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return show_(index.column(), stored(index.row(), index.column()));
}

bool ReferenceTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !store_) return false;
  const QString text = value.toString();
  // Compared with the text as shown, so leaving the editor without a change does not reach store_.
  if (text == data(index, Qt::EditRole).toString()) return false;
  const std::optional<QVariant> now = store_(index.row(), index.column(), text);
  if (!now) {
    // The edit was refused; the signal makes views read the old value again.
    emit dataChanged(index, index);
    return false;
  }
  // Keeps the value store_ returned, not the typed text, and does so before the signal, because
  // views then read it.
  rows_[static_cast<std::size_t>(index.row())][index.column()] = *now;
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags ReferenceTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (store_) f |= Qt::ItemIsEditable;
  return f;
}

QVariant ReferenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // A section beyond the captions gets an empty text; the base class would show its number.
  return section < captions_.size() ? QVariant(captions_.at(section)) : QVariant(QString());
}

}  // namespace office
