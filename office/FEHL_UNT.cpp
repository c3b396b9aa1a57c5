/*
 * Runs the window for the list of missing documents: a grid with a check box and a text per row, a
 * date, and commands to save the list or create a letter or e-mail from it. The rows live in the
 * grid alone; setRows fills it from the stored list and rows() reads it back. Saving first commits
 * an open cell editor, and a letter is created only after a successful save. The grid grows by
 * itself when the user moves past its last row, and it keeps at least one row.
 */
#include "office/FEHL_UNT.h"

#include "core/BackgroundPanel.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QValidator>

namespace office {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Refuses what a document text cannot store.
class DokumentValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  // There is no intermediate state: a keystroke or paste that would give a text that cannot be
  // stored is rejected at once and the old text stays.
  State validate(QString& input, int&) const override { return DokumentTextErlaubt(input) ? Acceptable : Invalid; }
};

// Used for the text column only. It puts the validator on the line editor and makes Enter move on
// from inside an open editor, where the grid's keyPressEvent does not see the key.
class DokumentDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The validator belongs to the editor and is deleted with it.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setValidator(new DokumentValidator(line));
    return editor;
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    // Enter while editing moves on as Tab does.
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (auto* editor = qobject_cast<QWidget*>(object); editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // The text has to be committed before the editor closes, or the input would be lost.
        // EditNextItem makes the view ask moveCursor for the next cell, so Enter in the last text
        // cell also adds a row.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
};

// The flags leave out ItemIsEditable, so the cell can be ticked but never opens a text editor.
QTableWidgetItem* checkItem(bool checked) {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

}  // namespace

// CurrentChanged opens the text editor as soon as a cell becomes current, so the user can type
// straight after Tab or Enter.
FehlendeUnterlagenGrid::FehlendeUnterlagenGrid(QWidget* parent) : QTableWidget(0, 2, parent) {
  setItemDelegateForColumn(1, new DokumentDelegate(this));
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
}

// Creates both items at once; insertRow alone leaves the cells without items, and setRows uses
// them without a null test.
void FehlendeUnterlagenGrid::appendRow() {
  const int row = rowCount();
  insertRow(row);
  setItem(row, 0, checkItem(false));
  setItem(row, 1, new QTableWidgetItem);
}

// Text in an open editor is not yet in the item, so rows() would miss it. Does nothing when no
// cell is being edited.
void FehlendeUnterlagenGrid::commitEdit() {
  if (state() != EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// Has a side effect: it adds a row when the move would leave the grid at its end. With three rows
// and the cursor at row 2, column 1, MoveNext appends row 3 and returns row 3, column 0. MoveDown
// keeps the column. Other moves go to the base class.
QModelIndex FehlendeUnterlagenGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  const bool last = current.isValid() && current.row() == rowCount() - 1;
  if (last && action == MoveDown) {
    appendRow();
    return model()->index(current.row() + 1, current.column());
  }
  if (last && action == MoveNext && current.column() == 1) {
    appendRow();
    return model()->index(current.row() + 1, 0);
  }
  return QTableWidget::moveCursor(action, modifiers);
}

// Handles Enter while no editor is open and sends it through moveCursor like Tab, including the
// new row at the end.
void FehlendeUnterlagenGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const QModelIndex next = moveCursor(MoveNext, event->modifiers());
    if (next.isValid()) setCurrentIndex(next);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

FEHL_UNT::FEHL_UNT(QWidget* parent)
    : QDialog(parent), background_(new core::BackgroundPanel(this)), grid_(new FehlendeUnterlagenGrid(this)) {
  setObjectName(QStringLiteral("FEHL_UNT"));
  const core::Twips t(*this);
  resize(t.toPixelsX(8400), t.toPixelsY(6000));
  shell::ApplyDialogSkin(*this, *background_);
  const auto place = [&t](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(t.toPixelsX(x), t.toPixelsY(y), t.toPixelsX(width), t.toPixelsY(height));
  };
  const std::int16_t language = core::gProjekt().Sprachwahl;
  setWindowTitle(language == 2 ? QStringLiteral("Documents manquants")
                               : language == 3 ? QStringLiteral("Documenti mancanti") : QStringLiteral("Fehlende Unterlagen"));
  datumLabel_ = new QLabel(language == 2 || language == 3 ? QStringLiteral("Date:") : QStringLiteral("Datum:"), this);
  if (language == 3) datumLabel_->setText(QStringLiteral("Data:"));
  datum_ = new QLineEdit(platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")), this);
  place(datumLabel_, 120, 150, 900, 315);
  place(datum_, 1080, 120, 1500, 330);

  place(grid_, 120, 600, 6600, 3900);
  grid_->setHorizontalHeaderLabels({text("Erhalten?"), QString()});
  grid_->setColumnWidth(0, t.toPixelsX(900));
  grid_->setColumnWidth(1, t.toPixelsX(6600 - 1200));

  const QString bmps = core::gProjekt().BmpsPfad();
  const char* tips[4] = {"Zeile kopieren", "Zeile hinschreiben", "Zeile löschen", "Zeile einfügen"};
  for (int i = 0; i < 4; ++i) {
    auto* tool = new QToolButton(this);
    tool->setIcon(QIcon(platform::resolvePath(bmps + QStringLiteral("TOOL%1.ICO").arg(8 + i, 2, 10, QLatin1Char('0')))));
    tool->setToolTip(text(tips[i]));
    place(tool, 6840, 600 + i * 480, 420, 420);
    connect(tool, &QToolButton::clicked, this, [this, i] { Command2_Click(i); });
    tools_[static_cast<std::size_t>(i)] = tool;
  }

  brief_ = new QGroupBox(language == 2 || language == 3 ? QStringLiteral("Lettre") : QStringLiteral("Brief"), this);
  place(brief_, 120, 4620, 5400, 1200);
  const char* keys[6] = {"btnAnzeigenDrucken", "btnSpeichern", "btnAbbrechen", "mnuVorFehlUnt", "btnperEmail", "mnuVorlEmail"};
  for (int i = 0; i < 6; ++i) {
    // Buttons 0, 3, 4 and 5 sit in the letter frame and are placed relative to it. Button 0 at y
    // 300 in the frame at y 4620 thus lines up with button 1 at y 4920 on the dialog.
    const bool letter = i == 0 || i >= 3;
    auto* button = new core::SkinnedButton(letter ? static_cast<QWidget*>(brief_) : this);
    button->setText(text(keys[i]));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, i] { cmdOkEnd_Click(i); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  place(buttons_[0], 120, 300, 2520, 375);
  place(buttons_[3], 2760, 300, 2520, 375);
  place(buttons_[4], 120, 720, 2520, 375);
  place(buttons_[5], 2760, 720, 2520, 375);
  place(buttons_[1], 5640, 4920, 2640, 375);
  place(buttons_[2], 5640, 5340, 2640, 375);

  QString error;
  // The grid is filled before an error is reported, so the window is usable behind the message; an
  // empty result still gives one blank row.
  setRows(UnterlagenLaden(&error));
  if (!error.isEmpty()) platform::dialogs().msgBoxVLM(error, 16, QString());
  core::gProjekt().CentreForm(*this);
}

// A cell without an item counts as not received or as an empty text. Blank rows are passed on too,
// not filtered out.
FehlendeDokumente FEHL_UNT::rows() const {
  FehlendeDokumente out;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const QTableWidgetItem* check = grid_->item(r, 0);
    const QTableWidgetItem* doc = grid_->item(r, 1);
    out.push_back({check && check->checkState() == Qt::Checked, doc ? doc->text() : QString()});
  }
  return out;
}

void FEHL_UNT::setRows(const FehlendeDokumente& rows) {
  grid_->setRowCount(0);
  for (const FehlendesDokument& row : rows) {
    grid_->appendRow();
    const int r = grid_->rowCount() - 1;
    grid_->item(r, 0)->setCheckState(row.erhalten ? Qt::Checked : Qt::Unchecked);
    grid_->item(r, 1)->setText(row.text);
  }
  // At least one row is needed, since moveCursor can only add a row from an existing one.
  if (grid_->rowCount() == 0) grid_->appendRow();
}

// False means that the message has already been shown, so callers just stop.
bool FEHL_UNT::speichern() {
  grid_->commitEdit();
  if (const auto failed = UnterlagenSpeichern(rows(), datum_->text().trimmed())) {
    platform::dialogs().msgBoxVLM(*failed, 16, QString());
    return false;
  }
  return true;
}

void FEHL_UNT::cmdOkEnd_Click(int index) {
  switch (index) {
    case 0:
    case 4: {
      // The letter is built only from a list that has been stored; a failed save ends the command.
      if (!speichern()) return;
      setCursor(Qt::WaitCursor);
      BriefErstellen(rows(), datum_->text().trimmed(), index == 4);
      unsetCursor();
      return;
    }
    case 1:
      // Saving leaves the window open, whereas the next case closes it without saving.
      speichern();
      return;
    case 2:
      reject();
      return;
    case 3:
    case 5:
      // Set before the editor opens, because the call below passes no argument.
      shell::commandState().gTemplateKind = index == 3 ? 2 : 11;
      shell::officeTargets().frmRtfEditor();
      return;
    default:
      return;
  }
}

void FEHL_UNT::Command2_Click(int index) {
  const int row = grid_->currentRow();
  const int column = grid_->currentColumn();
  if (row < 0 || column < 0) return;
  QTableWidgetItem* cell = grid_->item(row, column);
  switch (index) {
    case 0:
      // Both columns share one text buffer, so a check box is kept as "-1" or "0".
      if (cell) buffer_ = column == 0 ? (cell->checkState() == Qt::Checked ? QStringLiteral("-1") : QStringLiteral("0")) : cell->text();
      return;
    case 1:
      if (!cell) return;
      // Any text other than "-1" clears the box. In the other direction, a copied tick pasted into
      // the text column arrives as the text "-1". Text goes through the same test as typed input,
      // since setText bypasses the validator.
      if (column == 0) cell->setCheckState(buffer_.trimmed() == QLatin1String("-1") ? Qt::Checked : Qt::Unchecked);
      else if (DokumentTextErlaubt(buffer_)) cell->setText(buffer_);
      return;
    case 2:
      // The last remaining row is not removed, so there is still a cell to work in.
      if (grid_->rowCount() > 1) grid_->removeRow(row);
      return;
    case 3:
      // The new row goes above the current one and needs its two items created by hand, as in
      // appendRow.
      grid_->insertRow(row);
      grid_->setItem(row, 0, checkItem(false));
      grid_->setItem(row, 1, new QTableWidgetItem);
      return;
    default:
      return;
  }
}

// The panel has to cover the new size and then go below the other children, or it would hide them.
void FEHL_UNT::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  background_->setGeometry(rect());
  background_->lower();
}

void ShowFehlendeUnterlagen() {
  // An empty or non-numeric id converts to 0, so without an open return no window appears.
  if (core::feldText(QStringLiteral("SteuerPfVlID")).toInt() <= 0) return;
  FEHL_UNT window(core::gProjekt().hwnd.data());
  window.exec();
}

}  // namespace office
