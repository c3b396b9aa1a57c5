#pragma once

#include "office/FristBehoerden.h"

#include <QAbstractTableModel>

// The rows of the authorities window: seven editable columns and the hidden id. A date must
// be a date ("dd.mm.yyyy") or empty; a refused one shows its message and keeps the old value.
namespace office {

class FristBehoerdenModell final : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setZeilen(std::vector<BehoerdeZeile> zeilen);
  const std::vector<BehoerdeZeile>& zeilen() const { return zeilen_; }
  void setCaptions(const QStringList& captions);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // Ascending by the column's text; the dates by day in the calendar.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  std::vector<BehoerdeZeile> zeilen_;
  QStringList captions_;
  // A date check is showing its message: the editor's commit on losing focus to it is ignored.
  bool pruefend_ = false;
};

}  // namespace office
