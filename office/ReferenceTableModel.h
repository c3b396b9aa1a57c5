#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace office {

// The rows of one reference table for the grid window: stored values, their shown texts and
// the column captions. Cells are editable only with a store; the store writes a typed text and
// gives the value now stored, or nothing when it refused (the cell then shows the stored value
// again). Rows are never added or removed.
class ReferenceTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using Show = std::function<QString(int column, const QVariant& value)>;
  using Store = std::function<std::optional<QVariant>(int row, int column, const QString& text)>;

  ReferenceTableModel(std::vector<QVariantList> rows, int columns, Show show, QObject* parent = nullptr);
  void setStore(Store store) { store_ = std::move(store); }
  void setCaptions(const QStringList& captions);
  const QVariant& stored(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<QVariantList> rows_;
  int columns_;
  Show show_;
  Store store_;
  QStringList captions_;
};

}  // namespace office
