#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

// The editors of the invoice's positions grid: the description column is an editable list of
// the predefined entries' names, the other columns plain lines. Enter ends the edit and moves
// to the next cell.
namespace office {

class InvoiceGridDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Called when a description is left: the row, the chosen entry (-1 when none) and the text.
  using DescriptionEdited = std::function<void(int row, int entry, const QString& text)>;

  InvoiceGridDelegate(DescriptionEdited onDescription, QObject* parent = nullptr);
  void setEntryNames(const QStringList& names) { names_ = names; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  DescriptionEdited onDescription_;
  QStringList names_;
};

}  // namespace office
