/*
 * Supplies the cell editors of the deadline grid and passes what was entered to the browser
 * window, which checks it and reacts to the change. An editor carries its row and column as
 * properties, so the event filter can tell which cell it belongs to. Text entries are checked
 * before they reach the model, and date entries already when the user tries to leave the field.
 * The flag validating_ links both paths and keeps a running check from starting another one.
 */
#include "office/FristenDelegate.h"

#include "core/Texts.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace office {
namespace {

constexpr char kColumn[] = "fristenColumn";
constexpr char kRow[] = "fristenRow";

bool isPerson(int column) { return column == spalte::Sachbearbeiter || column == spalte::Mandatsleiter; }

}  // namespace

FristenDelegate::FristenDelegate(frmBlaetternFristen& window, QObject* parent)
    : QStyledItemDelegate(parent), window_(window) {}

QWidget* FristenDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const int column = index.column();
  QWidget* editor = nullptr;
  if (isPerson(column)) {
    auto* box = new QComboBox(parent);
    const QString list = PersonenAuswahlliste(
        column == spalte::Sachbearbeiter ? QStringLiteral("A_Sachbearbeiter") : QStringLiteral("A_Mandatsleiter"), true);
    for (const QString& item : list.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
      const qsizetype semicolon = item.indexOf(QLatin1Char(';'));
      // An entry has the form "#id;name": "#12;Meier" shows Meier and keeps 12 as the item's data.
      // Entries of another form are left out.
      if (item.startsWith(QLatin1Char('#')) && semicolon > 0) box->addItem(item.mid(semicolon + 1), item.mid(1, semicolon - 1));
    }
    editor = box;
  } else if (column == spalte::Inaktiv || column == spalte::NebenDomizil || column == spalte::Laufkunde) {
    auto* box = new QComboBox(parent);
    box->addItems({core::GetSprachText(QStringLiteral("Ja")), core::GetSprachText(QStringLiteral("Nein"))});
    editor = box;
  } else {
    auto* line = new QLineEdit(parent);
    // The part after the semicolon makes a blank the sign for positions not yet filled.
    if (column == spalte::AhvSt || column == spalte::AhvEg) line->setInputMask(QStringLiteral("999.9999.9999.99; "));
    // The LaufNr mask depends on the row's canton, not on the column alone.
    const bool geneva = window_.grid().cell(index.row(), spalte::Kanton).trimmed() == QLatin1String("GE");
    if (column == spalte::LaufNr && geneva) line->setInputMask(QStringLiteral("99-999-999; "));
    editor = line;
  }
  editor->setProperty(kColumn, column);
  editor->setProperty(kRow, index.row());
  editor->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);"));
  // The cast is needed because createEditor is const while a filter must be a non-const object.
  editor->installEventFilter(const_cast<FristenDelegate*>(this));
  return editor;
}

void FristenDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString value = index.data(Qt::EditRole).toString();
  // A value that is not in the list gives index -1, so the box opens with nothing selected.
  if (auto* box = qobject_cast<QComboBox*>(editor)) box->setCurrentIndex(box->findText(value.trimmed()));
  else if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(value);
}

void FristenDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const int column = index.column();
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    if (isPerson(column)) {
      // The window receives the id rather than the name, and this path writes nothing to the model
      // itself.
      window_.ChoosePerson(index.row(), column, box->currentData().toString());
      return;
    }
    model->setData(index, box->currentText(), Qt::EditRole);
    window_.AfterEdit(index.row(), column);
    return;
  }
  auto* line = qobject_cast<QLineEdit*>(editor);
  // A check can move the focus, for instance through a message, and so cause a second commit; that
  // one is dropped while the first still runs.
  if (!line || validating_) return;
  QString value = line->text();
  validating_ = true;
  const bool valid = window_.ValidateEdit(index.row(), column, value);
  validating_ = false;
  // A rejected value leaves the model unchanged, and AfterEdit is not called.
  if (!valid) return;
  model->setData(index, value, Qt::EditRole);
  window_.AfterEdit(index.row(), column);
}

bool FristenDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* line = qobject_cast<QLineEdit*>(object);
  // Swallowed during a check, because the base class would commit and close the editor on losing
  // the focus.
  if (line && validating_ && event->type() == QEvent::FocusOut) return true;
  if (line && (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut)) {
    bool leaving = event->type() == QEvent::FocusOut;
    if (!leaving) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      leaving = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
    }
    const int column = line->property(kColumn).toInt();
    // Other columns are not checked here but on commit in setModelData. A date that passes goes on
    // to the base class and is checked again there.
    if (leaving && IsDatumEingabe(column)) {
      QString value = line->text();
      validating_ = true;
      const bool valid = window_.ValidateEdit(line->property(kRow).toInt(), column, value);
      validating_ = false;
      if (!valid) {
        // Consuming the event keeps the editor open with the rejected text, so the user can
        // correct it.
        line->setFocus();
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace office
