/*
 * Shows the invoice's cells in a Qt view and takes edits back. The model keeps a reference, not a
 * copy, so the invoice must outlive it, and changes made to the invoice elsewhere appear only
 * after RefreshGrid. An edit passes through EditCell and then refreshes the whole grid, which also
 * shows other cells that changed with it.
 */
#include "office/InvoiceGridModel.h"

#include "core/Texts.h"

namespace office {

InvoiceGridModel::InvoiceGridModel(Invoice& invoice, QObject* parent) : QAbstractTableModel(parent), invoice_(invoice) {}

// Table cells have no children, so a valid parent answers 0 here and in columnCount.
int InvoiceGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kInvoiceRows; }

int InvoiceGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kInvoiceColumns; }

QVariant InvoiceGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return invoice_.cell(index.row(), index.column());
}

QVariant InvoiceGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  static const char* const keys[] = {"Bezeichnung", "Anzahl", "Einheit", "Tarif", "Betrag"};
  // The keys stand in column order and end before colArt, so the kind column gets an empty
  // heading.
  return section >= 0 && section < colArt ? core::GetSprachText(QString::fromLatin1(keys[section])) : QString();
}

Qt::ItemFlags InvoiceGridModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags base = QAbstractTableModel::flags(index);
  if (!index.isValid() || index.column() == colArt || readOnly_) return base;
  return base | Qt::ItemIsEditable;
}

bool InvoiceGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // flags only keeps the view from opening an editor; this check also stops a direct call on a
  // read-only grid.
  if (!index.isValid() || role != Qt::EditRole || readOnly_) return false;
  if (!EditCell(invoice_, index.row(), index.column(), value.toString())) return false;
  RefreshGrid();
  return true;
}

void InvoiceGridModel::RefreshGrid() {
  emit dataChanged(this->index(0, 0), this->index(kInvoiceRows - 1, kInvoiceColumns - 1));
}

}  // namespace office
