#pragma once

#include "schedules/SchedulePrinting.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

// The schedule list of the form-drawing print dialog: title, key, state text, date and the
// print mark, which the user ticks directly.
namespace printing {

using PrintScheduleRow = schedules::PrintListRow;

class PrintScheduleList final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setCaptions(const QStringList& captions);
  void clear();
  void add(const PrintScheduleRow& row);
  std::vector<PrintScheduleRow>& rows() { return rows_; }
  const std::vector<PrintScheduleRow>& rows() const { return rows_; }
  // Shows the rows again after they were changed directly.
  void refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  static constexpr int kMarkColumn = 4;

 private:
  std::vector<PrintScheduleRow> rows_;
  QStringList captions_;
};

}  // namespace printing
