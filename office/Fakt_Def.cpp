/*
 * Edits the invoice text blocks of the user's language in a grid, with five boxes below for the
 * longer texts of the current row. Both write into the rows held by TextBlockListModel, which
 * keeps a dirty mark beside each one. A dirty row goes to the database when the current row
 * changes or the window closes. The boxes are enabled only while the current row's kind is the
 * text block kind. Form_Load() has to succeed before the window is run, since it picks the table
 * and fills the model.
 */
#include "office/Fakt_Def.h"

#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

namespace office {
namespace {

constexpr int kCritical = 16;
constexpr int kGridColumns = 4;
// The order is shared by kColumnField, the header keys, the column widths and the column number
// given to FitTextBlockCell(). A change here must be made in all of them.
enum GridColumn { gcBezeichnung = 0, gcArt, gcEinheit, gcBetrag };
// The disabled boxes' grey (&H00E0E0E0).
const QColor kDisabledGrey(0xE0, 0xE0, 0xE0);

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The block's fields behind the grid's columns.
QString InvoiceTextBlock::*const kColumnField[kGridColumns] = {&InvoiceTextBlock::Bezeichnung, &InvoiceTextBlock::Art,
                                                                &InvoiceTextBlock::Einheit, &InvoiceTextBlock::Betrag};

// The column is not checked; it must lie within 0 to 3.
QString& field(InvoiceTextBlock& block, int column) { return block.*kColumnField[column]; }
const QString& field(const InvoiceTextBlock& block, int column) { return block.*kColumnField[column]; }

// The four kind texts in the user's language.
QStringList kindTexts() { return {text("Fester Betrag"), text("Pro Einheit"), text("Subtotal"), text("Baustein")}; }

void tellLength(const FittedText& fitted) {
  if (fitted.message) platform::dialogs().msgBoxVLM(*fitted.message, 0, core::gProjekt().Caption);
}

// The grid's editors: the kind as a list of the four texts, the others as lines whose text is
// cut to the column's maximum while it is typed. Enter ends the edit and moves on.
class EntryDelegate final : public QStyledItemDelegate {
 public:
  explicit EntryDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.column() == gcArt) {
      auto* box = new QComboBox(parent);
      box->addItems(kindTexts());
      // Commits as soon as the user picks a kind instead of when the editor closes, so the boxes
      // below open or lock at once through kindChanged().
      connect(box, &QComboBox::activated, this, [this, box] {
        // createEditor() is const, but emitting the signal needs a non-const object.
        auto* self = const_cast<EntryDelegate*>(this);
        emit self->commitData(box);
      });
      return box;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      const int column = index.column();
      // textEdited comes from user input only, so the setText() below does not call this handler
      // again. The line edit is also the context object, which ends the connection along with the
      // editor.
      connect(line, &QLineEdit::textEdited, line, [line, column](const QString& typed) {
        const FittedText fitted = FitTextBlockCell(typed, column);
        if (!fitted.message) return;
        line->setText(fitted.text);
        tellLength(fitted);
      });
    }
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      // A stored kind that is not among the four texts gives index -1, and the box shows no
      // selection.
      box->setCurrentIndex(static_cast<int>(kindTexts().indexOf(index.data(Qt::EditRole).toString())));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      // With no selection nothing is written, so an unknown stored kind survives opening and
      // closing the editor.
      if (box->currentIndex() >= 0) model->setData(index, box->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Commit must come before close, otherwise the typed text would be lost. The hint then
        // opens the next cell for editing.
        auto* editor = qobject_cast<QWidget*>(object);
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
};

}  // namespace

// rows_ and dirty_ run in parallel, one mark per entry, and every change of size must touch both.
void TextBlockListModel::setRows(std::vector<TextBlockRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  dirty_.assign(rows_.size(), false);
  endResetModel();
}

// The row must be between 0 and the number of entries; that number itself means the empty last row
// and creates an entry. The returned reference holds only until entries are next added or removed.
TextBlockRow& TextBlockListModel::row(int row) {
  if (row >= static_cast<int>(rows_.size())) {
    // The empty row becomes an entry of its own, and a new empty row follows it.
    beginInsertRows({}, rowCount(), rowCount());
    // The insertion is announced behind the empty row, not at it. With 3 entries the empty row is
    // 3; it becomes the new entry in place, so the view's current cell stays put, and row 4
    // appears as the new empty one.
    rows_.emplace_back();
    dirty_.push_back(false);
    endInsertRows();
  }
  return rows_[static_cast<std::size_t>(row)];
}

bool TextBlockListModel::isDirty(int row) const {
  return row >= 0 && row < static_cast<int>(dirty_.size()) && dirty_[static_cast<std::size_t>(row)];
}

// Rows without an entry are ignored, so the empty last row can never be marked.
void TextBlockListModel::setDirty(int row, bool dirty) {
  if (row >= 0 && row < static_cast<int>(dirty_.size())) dirty_[static_cast<std::size_t>(row)] = dirty;
}

void TextBlockListModel::removeEntry(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  dirty_.erase(dirty_.begin() + row);
  endRemoveRows();
}

// One more than the entries, for the empty row that takes a new one.
int TextBlockListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int TextBlockListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kGridColumns; }

QVariant TextBlockListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (index.row() >= static_cast<int>(rows_.size())) return QString();
  return field(rows_[static_cast<std::size_t>(index.row())].block, index.column());
}

QVariant TextBlockListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Entries are numbered from 1, and the empty row shows a star.
  if (orientation == Qt::Vertical) return section < static_cast<int>(rows_.size()) ? QVariant(section + 1) : QVariant("*");
  const char* keys[kGridColumns] = {"Bezeichnung / Baustein Schlüsselwort", "Betragsart", "Einheit", "Betrag"};
  return section >= 0 && section < kGridColumns ? text(keys[section]) : QString();
}

Qt::ItemFlags TextBlockListModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool TextBlockListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  if (index.column() < 0 || index.column() >= kGridColumns) return false;
  const FittedText fitted = FitTextBlockCell(value.toString(), index.column());
  // Has to be determined before row() is called, because that call turns the empty row into an
  // entry.
  const bool isNew = index.row() >= static_cast<int>(rows_.size());
  // Nothing typed into the row for a new entry leaves it as it is.
  if (isNew && fitted.text.isEmpty()) return true;
  QString& cell = field(row(index.row()).block, index.column());
  // An unchanged text does not make the row dirty. If the text had to be cut, the code goes on
  // even when the result equals the old value, so that the user is told.
  if (!isNew && cell == fitted.text && !fitted.message) return true;
  cell = fitted.text;
  setDirty(index.row(), true);
  tellLength(fitted);
  emit dataChanged(index, index);
  return true;
}

Fakt_Def::Fakt_Def(QWidget* parent)
    : QDialog(parent), background_(new core::BackgroundPanel(this)), model_(new TextBlockListModel(this)) {
  setObjectName(QStringLiteral("Fakt_Def"));
  const core::Twips twips(*this);
  // The window is still hidden, so Qt delivers the resize event when it is shown. By then
  // buildControls() has created the widgets that resizeEvent() places.
  resize(twips.toPixelsX(9360), twips.toPixelsY(7200));
  shell::ApplyDialogSkin(*this, *background_);
  setSizeGripEnabled(true);
  buildControls();
}

Fakt_Def::~Fakt_Def() = default;

void Fakt_Def::buildControls() {
  const core::Twips t(*this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("Verz_Grid"));
  grid_->setModel(model_);
  // The view does not take ownership of a delegate, so the grid is given as its parent.
  grid_->setItemDelegate(new EntryDelegate(grid_));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(t.toPixelsY(285));
  const int widths[kGridColumns] = {4200, 1800, 1000, 1200};
  for (int c = 0; c < kGridColumns; ++c) grid_->setColumnWidth(c, t.toPixelsX(widths[c]));
  grid_->installEventFilter(this);
  // Must follow setModel(), which gives the view a new selection model.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &Fakt_Def::currentChanged);
  // Looking at the first index is enough, since the model's changes are announced one cell at a
  // time.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from) {
    if (from.column() == gcArt) kindChanged(from.row());
  });

  frame_ = new QGroupBox(this);
  labels_[0] = new QLabel(frame_);
  labels_[1] = new QLabel(frame_);
  for (int i = 0; i < 5; ++i) {
    auto* box = new QLineEdit(frame_);
    box->setObjectName(QStringLiteral("BSTN%1").arg(i));
    // The text limits continue after the four grid columns: boxes 0 to 4 use the numbers 4 to 8.
    box->setMaxLength(TextBlockMaximum(4 + i));
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this, i](const QString& typed) { boxEdited(i, typed); });
    boxes_[static_cast<std::size_t>(i)] = box;
  }
  close_ = new core::SkinnedButton(this);
  close_->setObjectName(QStringLiteral("cmdOKEnd"));
  // Without this, Enter inside the dialog could press the button and close the window.
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

// Positions are worked out in twips from the bottom up. At 9360 by 7200, bottom is 6660: the grid
// runs from 120 to 4260, the frame from 4320 to 6600 and the button from 6720 to 7140. Labels and
// boxes are children of the frame, so their coordinates are relative to it.
void Fakt_Def::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const core::Twips t(*this);
  const int w = t.fromPixelsX(width());
  const int h = t.fromPixelsY(height());
  const auto place = [&t](QWidget* widget, int x, int y, int width, int height) {
    // The minimum of 60 keeps widths and heights positive when the window gets very small.
    widget->setGeometry(t.toPixelsX(x), t.toPixelsY(y), t.toPixelsX(std::max(width, 60)), t.toPixelsY(std::max(height, 60)));
  };
  const int frameHeight = 2280;
  const int bottom = h - 120 - 420;
  place(grid_, 120, 120, w - 240, bottom - frameHeight - 240);
  place(frame_, 120, bottom - frameHeight - 60, w - 240, frameHeight);
  place(labels_[0], 120, 240, 3000, 255);
  for (int i = 0; i < 4; ++i) place(boxes_[static_cast<std::size_t>(i)], 120, 480 + i * 330, w - 2400, 300);
  place(labels_[1], w - 2160, 240, 1800, 255);
  place(boxes_[4], w - 2160, 480, 1800, 300);
  place(close_, w - 1920, bottom + 60, 1800, 420);
  update();
}

// False means the window must not be shown. A failed load is reported here, while a missing
// database returns without a message.
bool Fakt_Def::Form_Load() {
  core::gProjekt().CentreForm(*this);
  table_ = TextBlockTable(core::gProjekt().Sprachwahl);
  setWindowTitle(text("Faktura Vorgaben"));
  // The same translated text that the kind list offers; isTextBlock() compares the stored kind
  // with it.
  blockKind_ = text("Baustein");
  frame_->setTitle(blockKind_);
  labels_[0]->setText(text("Bezeichnung"));
  labels_[1]->setText(text("Betrag"));
  close_->setText(core::PullAmpersand(text("btnSchliessen")));
  auto& db = core::gKundeDB();
  if (!db) return false;
  auto rows = LoadTextBlockRows(*db, table_);
  if (!rows.ok()) {
    platform::dialogs().msgBoxVLM(rows.error().description(), kCritical, core::gProjekt().Caption);
    return false;
  }
  model_->setRows(std::move(rows).value());
  SetTextBlockEditing(false);
  // Setting the current cell runs currentChanged(), which fills the boxes and enables them if the
  // first row is a text block.
  grid_->setCurrentIndex(model_->index(0, gcBezeichnung));
  return true;
}

void Fakt_Def::SetTextBlockEditing(bool on) {
  frame_->setEnabled(on);
  for (QLabel* label : labels_) label->setEnabled(on);
  for (QLineEdit* box : boxes_) {
    box->setEnabled(on);
    box->setFrame(on);
    QPalette palette = box->palette();
    // The first call sets the colour for all palette groups, so the disabled one has to be set
    // after it.
    palette.setColor(QPalette::Base, on ? QColor(Qt::white) : kDisabledGrey);
    palette.setColor(QPalette::Disabled, QPalette::Base, kDisabledGrey);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
  }
}

// The empty last row and -1 are no text blocks.
bool Fakt_Def::isTextBlock(int row) const {
  const auto& rows = model_->rows();
  return row >= 0 && row < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(row)].block.Art == blockKind_;
}

// A row without an entry empties the boxes. While filling_ is set, boxEdited() ignores changes, so
// showing a row does not mark it dirty.
void Fakt_Def::showBoxes(int row) {
  filling_ = true;
  const auto& rows = model_->rows();
  const bool exists = row >= 0 && row < static_cast<int>(rows.size());
  for (int i = 0; i < 5; ++i) {
    const InvoiceTextBlock* block = exists ? &rows[static_cast<std::size_t>(row)].block : nullptr;
    boxes_[static_cast<std::size_t>(i)]->setText(!block ? QString() : i < 4 ? block->lines[static_cast<std::size_t>(i)] : block->BST5);
  }
  filling_ = false;
}

void Fakt_Def::kindChanged(int row) {
  // The boxes belong to the current row, so a kind change elsewhere must not switch them.
  if (row != grid_->currentIndex().row()) return;
  const bool on = isTextBlock(row);
  SetTextBlockEditing(on);
  if (on) boxes_[0]->setFocus();
}

void Fakt_Def::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // Moving within one row does not save; only leaving it does.
  if (previous.isValid() && previous.row() != current.row()) saveRow(previous.row());
  if (!current.isValid()) {
    SetTextBlockEditing(false);
    showBoxes(-1);
    return;
  }
  showBoxes(current.row());
  const bool on = isTextBlock(current.row());
  SetTextBlockEditing(on);
  // For a text block the unit and amount cells pass the focus on to the boxes, while name and kind
  // stay editable in the grid.
  if (on && (current.column() == gcEinheit || current.column() == gcBetrag)) boxes_[0]->setFocus();
}

void Fakt_Def::boxEdited(int index, const QString& typed) {
  if (filling_) return;
  const int row = grid_->currentIndex().row();
  if (row < 0) return;
  InvoiceTextBlock& block = model_->row(row).block;
  // The first four boxes are the block's lines, and the fifth is BST5.
  QString& value = index < 4 ? block.lines[static_cast<std::size_t>(index)] : block.BST5;
  value = TextBlockBoxValue(typed);
  // An emptied box shows what TextBlockBoxValue() makes of an empty text, so that box and row
  // agree.
  if (typed.isEmpty()) boxes_[static_cast<std::size_t>(index)]->setText(value);
  model_->setDirty(row, true);
}

// True means nothing is left to store, which includes the empty last row. Because isDirty() is
// false for rows out of range, the unchecked access below is reached only with a valid row.
bool Fakt_Def::saveRow(int row) {
  if (!model_->isDirty(row)) return true;
  auto& db = core::gKundeDB();
  if (!db) return false;
  TextBlockRow& entry = model_->rows()[static_cast<std::size_t>(row)];
  auto saved = SaveTextBlockRow(*db, table_, entry);
  if (!saved.ok()) {
    platform::dialogs().msgBoxVLM(saved.error().description(), kCritical, core::gProjekt().Caption);
    return false;
  }
  if (saved.value() == RowSaved::DuplicateKey) {
    platform::dialogs().msgBoxVLM(DuplicateKeyMessage(), kCritical, core::gProjekt().Caption);
    // The clashing name is cleared for the user to enter another, and the row stays dirty. The
    // cell is changed past setData(), so the view has to be notified by hand.
    entry.block.Bezeichnung.clear();
    emit model_->dataChanged(model_->index(row, gcBezeichnung), model_->index(row, gcBezeichnung));
    return false;
  }
  model_->setDirty(row, false);
  return true;
}

// Qt brings Esc and the window's close box here as well as the close button, so the current row is
// saved whatever the result code.
void Fakt_Def::done(int result) {
  // An open editor hands its text to the row first.
  if (QWidget* focused = QApplication::focusWidget(); focused && focused != grid_ && grid_->isAncestorOf(focused))
    grid_->setFocus();
  const int row = grid_->currentIndex().row();
  // A row that could not be stored keeps the window open, so that nothing typed is lost.
  if (row >= 0 && !saveRow(row)) return;
  QDialog::done(result);
}

bool Fakt_Def::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == grid_ && enter) {
      // The Tab event passes through this same filter, which lets it by, and the grid then moves
      // to the next cell in its usual way.
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QCoreApplication::sendEvent(grid_, &tab);
      return true;
    }
    if (watched == grid_ && key == Qt::Key_Delete) {
      const int row = grid_->currentIndex().row();
      auto& rows = model_->rows();
      if (row >= 0 && row < static_cast<int>(rows.size())) {
        const qint64 id = rows[static_cast<std::size_t>(row)].rowId;
        auto& db = core::gKundeDB();
        // An id of 0 marks an entry not yet in the database, which is just dropped from the model.
        // For stored ones the database comes first, so a failed delete leaves the row visible.
        if (id != 0 && db) {
          if (auto deleted = DeleteTextBlockRow(*db, table_, id); !deleted.ok()) {
            platform::dialogs().msgBoxVLM(deleted.error().description(), kCritical, core::gProjekt().Caption);
            return true;
          }
        }
        model_->removeEntry(row);
      }
      return true;
    }
    // Enter walks through the boxes, from 0 to 4 and then back to the grid. Returning true keeps
    // the key from reaching the dialog.
    for (int i = 0; i < 5; ++i) {
      if (watched != boxes_[static_cast<std::size_t>(i)] || !enter) continue;
      if (i < 4)
        boxes_[static_cast<std::size_t>(i + 1)]->setFocus();
      else
        grid_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowFakt_Def(QWidget* parent) {
  // Without a parent the window belongs to the program's main window.
  Fakt_Def window(parent ? parent : core::gProjekt().hwnd.data());
  if (!window.Form_Load()) return;
  window.exec();
}

}  // namespace office
