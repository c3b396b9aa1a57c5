/*
 * Holds a schedule grid's cells and serves them to Qt views through the table model calls and to
 * the recalculations through the grid access. The cells, the hidden flags and the stored texts
 * beyond the columns lie in separate containers indexed by the same row, so each row operation has
 * to change all three together. Inserting, removing and moving run between Qt's begin and end
 * calls; the text and colour setters report their one cell. Whoever writes through cell() directly
 * has to call refresh() before the views learn of it.
 */
#include "schedules/ScheduleGridModel.h"

#include "core/Error.h"
#include "core/NumericValue.h"
#include "forms/RecordNumber.h"
#include "forms/ValueFormat.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace schedules {

// The lowest byte is red, the reverse of the usual RGB order: 0x0000C0FF gives red 255, green 192,
// blue 0.
QColor bgrColor(std::uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

ScheduleGridModel::ScheduleGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Also discards the column settings, so types, formats and lists have to be set after this call.
void ScheduleGridModel::reset(int rows, int cols) {
  beginResetModel();
  cells_.assign(static_cast<size_t>(rows), std::vector<GridCell>(static_cast<size_t>(cols)));
  columns_.assign(static_cast<size_t>(cols), GridColumn{});
  hidden_.assign(static_cast<size_t>(rows), false);
  beyond_.assign(static_cast<size_t>(rows), QStringList());
  endResetModel();
}

// A row equal to Rows() appends; the new cells are as many as the columns, which keeps every row
// the same length.
void ScheduleGridModel::insertGridRow(int row) {
  beginInsertRows({}, row, row);
  cells_.insert(cells_.begin() + row, std::vector<GridCell>(columns_.size()));
  hidden_.insert(hidden_.begin() + row, false);
  beyond_.insert(beyond_.begin() + row, QStringList());
  endInsertRows();
}

void ScheduleGridModel::removeGridRow(int row) {
  beginRemoveRows({}, row, row);
  cells_.erase(cells_.begin() + row);
  hidden_.erase(hidden_.begin() + row);
  beyond_.erase(beyond_.begin() + row);
  endRemoveRows();
}

void ScheduleGridModel::appendGridRow() { insertGridRow(Rows()); }

void ScheduleGridModel::moveGridRow(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= Rows() || to >= Rows()) return;
  // Qt counts the destination before the row is taken out, so a move down names the row after the
  // target: from 2 to 4 passes 5, while from 4 to 2 passes 2.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  auto move = [from, to](auto& items) {
    auto item = std::move(items[static_cast<size_t>(from)]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
  };
  move(cells_);
  move(beyond_);
  // std::vector<bool> hands out bit proxies, not values, so the lambda above would not keep the
  // flag across the erase; a real bool does.
  const bool hidden = hidden_[static_cast<size_t>(from)];
  hidden_.erase(hidden_.begin() + from);
  hidden_.insert(hidden_.begin() + to, hidden);
  endMoveRows();
}

void ScheduleGridModel::refresh() {
  if (!cells_.empty() && !columns_.empty()) emit dataChanged(index(0, 0), index(Rows() - 1, Cols() - 1));
}

void ScheduleGridModel::sortRows(int first, int last, int col, bool descending) {
  if (first > last || last >= Rows()) return;
  std::vector<int> order(static_cast<size_t>(last - first + 1));
  for (size_t i = 0; i < order.size(); ++i) order[i] = first + static_cast<int>(i);
  // Row numbers are sorted first and the contents moved once afterwards. Equal rows keep their
  // order in both directions, because the comparison is strict either way.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const QString& ta = cell(a, col).text;
    const QString& tb = cell(b, col).text;
    int cmp;
    if (core::isNumeric(ta) && core::isNumeric(tb)) {
      const double va = core::numericValue(ta);
      const double vb = core::numericValue(tb);
      cmp = va < vb ? -1 : (va > vb ? 1 : 0);
    } else {
      cmp = ta.compare(tb, Qt::CaseInsensitive);
    }
    return descending ? cmp > 0 : cmp < 0;
  });
  // A row's hidden state goes with its contents, so that the same rows stay visible.
  std::vector<std::vector<GridCell>> cells;
  std::vector<QStringList> beyond;
  std::vector<bool> hidden;
  // The rows are collected outside the store before they are put back, since writing in place
  // would overwrite rows still to be read.
  for (const int r : order) {
    cells.push_back(std::move(cells_[static_cast<size_t>(r)]));
    beyond.push_back(std::move(beyond_[static_cast<size_t>(r)]));
    hidden.push_back(hidden_[static_cast<size_t>(r)]);
  }
  std::move(cells.begin(), cells.end(), cells_.begin() + first);
  std::move(beyond.begin(), beyond.end(), beyond_.begin() + first);
  std::copy(hidden.begin(), hidden.end(), hidden_.begin() + first);
  refresh();
}

// A checked box counts as −1 and a text that raises a core::Error as 0, so a recalculation can go
// on over unreadable input.
double ScheduleGridModel::ValueMatrix(int row, int col) const {
  const GridCell& c = cell(row, col);
  if (column(col).dataType == kTypeCheckBox) return c.checked ? -1 : 0;
  try {
    return core::numericValue(c.text);
  } catch (const core::Error&) {
    return 0;
  }
}

void ScheduleGridModel::setTextMatrix(int row, int col, const QString& text) {
  cell(row, col).text = text;
  emit dataChanged(index(row, col), index(row, col));
}

void ScheduleGridModel::setCellBackColor(int row, int col, std::uint32_t color) {
  cell(row, col).backColor = color;
  emit dataChanged(index(row, col), index(row, col));
}

QString ScheduleGridModel::displayText(int row, int col) const {
  const GridCell& c = cell(row, col);
  const QString& format = column(col).format;
  // Only numeric text is formatted; blank cells and words show as stored. The stored text itself
  // never changes here.
  if (format.isEmpty() || c.text.trimmed().isEmpty() || !core::isNumeric(c.text)) return c.text;
  return forms::formatNumber(forms::RecordNumber::read(c.text.trimmed()), format);
}

int ScheduleGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(); }

int ScheduleGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Cols(); }

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int col = index.column();
  const GridCell& c = cell(row, col);
  // Column 0 is the fixed column and shows its text whatever its data type.
  const bool checkBox = col > 0 && column(col).dataType == kTypeCheckBox;
  switch (role) {
    case Qt::DisplayRole:
      return checkBox ? QVariant() : QVariant(displayText(row, col));
    case Qt::EditRole:
      // The editor gets the stored text, not the formatted one, so that display formatting does
      // not get into the contents.
      return c.text;
    case Qt::CheckStateRole:
      // Without a check state the input row shows an empty cell; when inputRow is false the last
      // row has its boxes like the others.
      if (checkBox && (!inputRow || row < Rows() - 1)) return c.checked ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::BackgroundRole:
      if (c.backColor) return bgrColor(*c.backColor);
      return {};
    case Qt::ForegroundRole:
      if (c.foreColor) return bgrColor(*c.foreColor);
      return {};
    case Qt::FontRole: {
      // An invalid value leaves the view's own font in force.
      if (!c.bold && c.fontSize <= 0) return {};
      QFont font;
      font.setBold(c.bold);
      if (c.fontSize > 0) font.setPointSize(c.fontSize);
      return font;
    }
    case Qt::TextAlignmentRole: {
      // The code divided by 3 gives the horizontal place and the remainder the vertical one: 7 is
      // right (7 / 3 = 2) and centred (7 % 3 = 1). A negative code falls through to the column's
      // data type.
      const int code = c.alignment >= 0 ? c.alignment : -1;
      if (code >= 0) {
        const Qt::Alignment h = code / 3 == 0 ? Qt::AlignLeft : (code / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        const Qt::Alignment v = code % 3 == 0 ? Qt::AlignTop : (code % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
        return QVariant::fromValue(h | v);
      }
      const int type = column(col).dataType;
      if (type == kTypeLong || type == kTypeSingle || type == kTypeDouble || type == kTypeCurrency)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

// Checks no editing rule itself; those are in flags(), which a caller writing directly has to
// respect.
bool ScheduleGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  GridCell& c = cell(index.row(), index.column());
  if (role == Qt::CheckStateRole) {
    c.checked = value.toInt() == Qt::Checked;
  } else if (role == Qt::EditRole) {
    c.text = value.toString();
  } else {
    return false;
  }
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags ScheduleGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int row = index.row();
  const int col = index.column();
  if (readOnly || col == 0 || row == 0) return f;
  const GridCell& c = cell(row, col);
  // These cells can still be selected, but they neither open an editor nor toggle a box.
  if (c.data == QLatin1String("C") || c.data == QLatin1String("G") || c.data.startsWith(QLatin1Char('A'))) return f;
  // A check box is toggled, never edited as text, and on the input row it does neither.
  if (column(col).dataType == kTypeCheckBox) return !inputRow || row < Rows() - 1 ? f | Qt::ItemIsUserCheckable : f;
  return f | Qt::ItemIsEditable;
}

}  // namespace schedules
