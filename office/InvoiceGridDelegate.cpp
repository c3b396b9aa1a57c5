/*
 * Edits the cells of the positions grid. The description column opens an editable combo box whose
 * result goes to the callback onDescription_ instead of the model; the other columns keep the base
 * class's editor, and a line edit's text is written through the model's setData. Two dynamic
 * properties on the box carry one edit from opening to commit: the index picked from the list and
 * the text shown at the start. Picking an entry or pressing Enter commits first and closes
 * afterwards, since the commit reads the editor.
 */
#include "office/InvoiceGridDelegate.h"

#include "office/InvoiceCells.h"
#include "platform/Dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace office {
namespace {

// The entry the user took from the list; -1 once the text is typed over.
const char* const kChosen = "chosenEntry";
// The description as the editor opened with it: leaving it unchanged changes nothing.
const char* const kOpened = "openedText";

}  // namespace

InvoiceGridDelegate::InvoiceGridDelegate(DescriptionEdited onDescription, QObject* parent)
    : QStyledItemDelegate(parent), onDescription_(std::move(onDescription)) {}

QWidget* InvoiceGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  if (index.column() != colBezeichnung) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMaxVisibleItems(20);
  box->addItems(names_);
  box->setProperty(kChosen, -1);
  connect(box, &QComboBox::activated, this, [this, box](int entry) {
    box->setProperty(kChosen, entry);
    // createEditor is const, but the delegate's signals are not, hence the cast.
    auto* self = const_cast<InvoiceGridDelegate*>(this);
    emit self->commitData(box);
    // The closed editor's later loss of focus must not hand its text over a second time.
    box->removeEventFilter(self);
    emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
  });
  // textEdited fires for typing only, not for text set by the program, so picking an entry does
  // not clear its own index.
  connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] { box->setProperty(kChosen, -1); });
  return box;
}

void InvoiceGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    // A filled box starts on its first item; dropping the selection also clears the text, so the
    // cell's text is set after it.
    box->setCurrentIndex(-1);
    box->setEditText(index.data(Qt::EditRole).toString());
    box->setProperty(kChosen, -1);
    box->setProperty(kOpened, index.data(Qt::EditRole).toString());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void InvoiceGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    const QString text = box->currentText();
    int entry = box->property(kChosen).toInt();
    // Picking an entry sets an index of 0 or more, so picking the one already shown still applies
    // it again.
    if (entry < 0 && text == box->property(kOpened).toString()) return;
    // A name typed out in full counts as picking that entry; otherwise findText gives -1 and the
    // text is free.
    if (entry < 0) entry = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!IsStorableCellText(text)) {
      platform::dialogs().beep();
      return;
    }
    if (onDescription_) onDescription_(index.row(), entry, text);
    return;
  }
  // The model refuses a text the stored invoice cannot carry; the user hears it.
  auto* line = qobject_cast<QLineEdit*>(editor);
  // setData also refuses in a read-only grid, so the beep depends on the text itself.
  if (line && !model->setData(index, line->text(), Qt::EditRole) && !IsStorableCellText(line->text()))
    platform::dialogs().beep();
  if (!line) QStyledItemDelegate::setModelData(editor, model, index);
}

bool InvoiceGridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      auto* editor = qobject_cast<QWidget*>(object);
      // With the list open, Enter has to reach the box so that it selects the highlighted entry.
      if (auto* box = qobject_cast<QComboBox*>(editor); box && box->view()->isVisible()) return false;
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace office
