/*
 * Holds the authority rows for a table view and guards what an edit may change. Rows come in
 * through setZeilen, edits and sorting work directly on them, and zeilen() hands back that same
 * list, in its sorted order, for saving. Date edits pass through core::Is_Datum before they are
 * stored.
 */
#include "office/FristBehoerdenModell.h"

#include "core/Dates.h"

#include <QFont>

#include <algorithm>

namespace office {
namespace {

// "dd.mm.yyyy" as "yyyymmdd", so that dates sort by day; other texts stay as they are.
QString sortKey(const QString& text, int column) {
  // Case is folded so that upper and lower case sort together. A date text that is not ten
  // characters long is compared as text too.
  if (column != behoerde::Datum || text.size() != 10) return text.toCaseFolded();
  // "05.03.2014" becomes "20140305".
  return text.mid(6, 4) + text.mid(3, 2) + text.left(2);
}

}  // namespace

void FristBehoerdenModell::setZeilen(std::vector<BehoerdeZeile> zeilen) {
  beginResetModel();
  zeilen_ = std::move(zeilen);
  endResetModel();
}

void FristBehoerdenModell::setCaptions(const QStringList& captions) {
  captions_ = captions;
  emit headerDataChanged(Qt::Horizontal, 0, behoerde::Anzahl - 1);
}

int FristBehoerdenModell::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int FristBehoerdenModell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : behoerde::Anzahl; }

QVariant FristBehoerdenModell::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return zeilen_.at(index.row()).at(index.column());
}

QVariant FristBehoerdenModell::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return section < captions_.size() ? captions_.at(section) : QString();
  if (role == Qt::FontRole) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

Qt::ItemFlags FristBehoerdenModell::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // The id selects the record when the rows are saved, so it must not change; setData refuses it
  // as well.
  if (index.isValid() && index.column() != behoerde::Id) f |= Qt::ItemIsEditable;
  return f;
}

bool FristBehoerdenModell::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() == behoerde::Id || pruefend_) return false;
  QString text = value.toString();
  if (index.column() == behoerde::Datum && !text.trimmed().isEmpty()) {
    // The check can show a message, which takes the focus from the editor and can bring a second
    // commit in here; the flag turns that one away.
    pruefend_ = true;
    const QString datum = core::Is_Datum(text, false, QStringLiteral("C"), QStringLiteral("DD.MM.YYYY"), 1);
    pruefend_ = false;
    // "C" is the answer for a refused date. Returning before the assignment keeps the old value.
    if (datum == QLatin1String("C") || datum.isEmpty()) return false;
    text = datum;
  } else if (index.column() == behoerde::Datum) {
    // A date of blanks only is stored as an empty text.
    text.clear();
  }
  zeilen_.at(index.row()).at(index.column()) = text;
  emit dataChanged(index, index);
  return true;
}

void FristBehoerdenModell::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= behoerde::Anzahl) return;
  emit layoutAboutToBeChanged();
  std::stable_sort(zeilen_.begin(), zeilen_.end(), [&](const BehoerdeZeile& a, const BehoerdeZeile& b) {
    const QString ka = sortKey(a.at(column), column);
    const QString kb = sortKey(b.at(column), column);
    // Descending swaps the operands instead of negating the result, so equal keys still compare as
    // equal and keep their order.
    return order == Qt::AscendingOrder ? ka < kb : kb < ka;
  });
  emit layoutChanged();
}

}  // namespace office
