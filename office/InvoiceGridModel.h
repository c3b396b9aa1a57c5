#pragma once

#include "office/InvoiceCells.h"

#include <QAbstractTableModel>

// The positions grid of the invoice window over the invoice's cells: 49 rows, six columns
// with the kind column shown but not editable.
namespace office {

class InvoiceGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit InvoiceGridModel(Invoice& invoice, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Through EditCell; a refused text changes nothing and answers false.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // The grid reads every cell again (after an entry, a row tool or the totals changed).
  void RefreshGrid();
  // The grid is read-only for a locked return.
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

 private:
  Invoice& invoice_;
  bool readOnly_ = false;
};

}  // namespace office
