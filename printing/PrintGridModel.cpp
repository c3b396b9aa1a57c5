/*
 * Shows a dialog's GridRows table in a Qt view through a copy of its rows. refresh() fills the
 * copy, data() reads from it, and commitRow() changes copy and table together. The table is held
 * by reference and must outlive the model; after a direct change to it, refresh() is needed before
 * the view shows it.
 */
#include "printing/PrintGridModel.h"

#include <QBrush>
#include <QColor>

namespace printing {

PrintGridModel::PrintGridModel(GridRows& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
  notAvailable_ = [](const std::vector<GridCell>& row, int page) {
    // A row too short to have the letters column counts as having no pages. With "AB--" pages 0
    // and 1 exist and 2 and 3 do not; plain "AB" gives the same result.
    if (row.size() <= static_cast<std::size_t>(kPagesColumn)) return true;
    const QString letters = CellText(row[kPagesColumn]);
    return page >= letters.size() || letters.at(page) == QLatin1Char('-');
  };
}

void PrintGridModel::setCaptions(const QStringList& captions) {
  captions_ = captions;
  emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void PrintGridModel::setNotAvailable(std::function<bool(const std::vector<GridCell>&, int)> rule) {
  notAvailable_ = std::move(rule);
}

void PrintGridModel::refresh() {
  beginResetModel();
  // Without a start position the read begins at row 0. RowCount is the number of rows asked for
  // and afterwards the number received, so it is set anew before each read.
  table_.ReadStart.reset();
  rows_.RowCount = table_.RowCount;
  GridReadRows(table_, rows_, false);
  endResetModel();
}

std::vector<GridCell> PrintGridModel::gridRow(int row) const {
  if (row < 0 || row >= rows_.RowCount) return {};
  return rows_.values[static_cast<std::size_t>(row)];
}

void PrintGridModel::commitRow(int row, const std::vector<GridCell>& values) {
  if (row < 0 || row >= rows_.RowCount) return;
  rows_.values[static_cast<std::size_t>(row)] = values;
  // The bookmark leads from the grid row to its table row. WriteAt is cleared afterwards, so a
  // later GridWriteRow without a new position does nothing.
  table_.WriteAt = rows_.bookmarks[static_cast<std::size_t>(row)];
  GridWriteRow(values, table_);
  table_.WriteAt.reset();
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool PrintGridModel::notAvailable(int row, int page) const {
  if (row < 0 || row >= rows_.RowCount) return true;
  return notAvailable_(rows_.values[static_cast<std::size_t>(row)], page);
}

int PrintGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.RowCount; }

int PrintGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.ColCount; }

QVariant PrintGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.RowCount) return {};
  const auto& row = rows_.values[static_cast<std::size_t>(index.row())];
  if (static_cast<std::size_t>(index.column()) >= row.size()) return {};
  const int page = index.column() - kFirstMark;
  const bool mark = page >= 0 && page < 4;
  if (mark) {
    const bool missing = notAvailable(index.row(), page);
    // A missing page returns no check state at all, which is what keeps the box from being drawn.
    if (role == Qt::CheckStateRole && !missing) return CellMarked(row[static_cast<std::size_t>(index.column())]) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::BackgroundRole && missing) return QBrush(QColor(192, 192, 192));
    if (role == Qt::DisplayRole) return QVariant();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  const QString text = CellText(row[static_cast<std::size_t>(index.column())]);
  // Only text longer than ten characters with dots at positions 2 and 5 is cut; anything else in
  // the date column shows in full.
  if (index.column() == dateColumn_ && text.size() > 10 && text.at(2) == QLatin1Char('.') && text.at(5) == QLatin1Char('.'))
    return text.left(10);
  return text;
}

QVariant PrintGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return QString();
  return captions_.value(section);
}

Qt::ItemFlags PrintGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace printing
