#pragma once

#include <QStyledItemDelegate>

// The editors of the deadline grid's cells: the person lists, the "Ja"/"Nein" list, the masks
// of the social-security numbers and of the Geneva declaration code, and a line on pale
// yellow for the others. A refused date keeps its editor open.
namespace office {

class frmBlaetternFristen;

class FristenDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  FristenDelegate(frmBlaetternFristen& window, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  frmBlaetternFristen& window_;
  // A check is showing its message: the editor's focus loss to the message box is no leaving.
  mutable bool validating_ = false;
};

}  // namespace office
