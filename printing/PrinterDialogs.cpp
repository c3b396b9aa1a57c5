/*
 * Builds two modal dialogs: one for the printers, bins and number of copies, the other for the bin
 * of each form. Each dialog owns a model that is loaded in the constructor and holds the current
 * choices, while the widgets only mirror it. In frmDrucken, printer and copies changes go to the
 * model and showModel then redraws the widgets, with showing_ keeping that redraw from being taken
 * for user input. The bin dialog can be opened from the first one and passes each choice to its
 * model as soon as a cell changes.
 */
#include "printing/PrinterDialogs.h"

#include "core/BackgroundPanel.h"
#include "core/ClearOnExit.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "printing/PrintCaption.h"
#include "printing/PrintDialogButton.h"
#include "shell/DialogSkin.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace printing {
namespace {

constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 28;

core::SkinnedButton* skinned(QWidget* parent, const QString& text) {
  auto* button = PrintDialogButton(parent, {kButtonWidth, kButtonHeight}, text);
  button->setStyleSheet(QStringLiteral("color: #000080;"));
  return button;
}

// The bin column's drop-down of the bin names.
class BinDelegate final : public QStyledItemDelegate {
 public:
  // Keeps a reference to the dialog's model and reads the bins anew whenever an editor opens.
  BinDelegate(const DruckSchachtModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* box = new QComboBox(parent);
    for (const BinRow& bin : model_.bins()) box->addItem(bin.name, bin.number);
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<QComboBox*>(editor);
    // A name that is not among the bins gives index -1, so the box opens with nothing selected.
    box->setCurrentIndex(box->findText(index.data().toString()));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // The name is written, not the number; the grid's itemChanged handler passes that text on to
    // chooseBin.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
  }

 private:
  const DruckSchachtModel& model_;
};

}  // namespace

frmDrucken::frmDrucken(QWidget* parent) : QDialog(parent) {
  // Loaded first, since showModel fills the widgets from the model at the end.
  model_.Load();
  setWindowTitle(PrintCaption("Druckereinstellungen"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  outer->addWidget(background_);
  auto* layout = new QVBoxLayout(background_);
  auto* frame = new QGroupBox(core::PullAmpersand(PrintCaption("Optionen und Einstellungen")), background_);
  auto* grid = new QGridLayout(frame);
  auto label = [&](const QString& text, int row) { grid->addWidget(new QLabel(text, frame), row, 0); };
  const QString printer = PrintCaption("Drucker");
  label(printer + QStringLiteral(" (") + PrintCaption("Standard") + QStringLiteral(")"), 0);
  label(PrintCaption("SchachtA4"), 1);
  label(PrintCaption("SchachtA3"), 2);
  label(printer + QStringLiteral(" (") + PrintCaption("Ausdruck auf Original-Formular") + QStringLiteral(")"), 3);
  label(PrintCaption("A4-Drucker"), 4);
  label(PrintCaption("A3-Drucker"), 5);
  label(PrintCaption("Anzahl Kopien"), 6);
  // Index 0 is the standard printer in row 0, index 1 the printer for original forms in row 3. The
  // same index is passed to the model.
  for (int k = 0; k < 2; ++k) {
    printers_[static_cast<std::size_t>(k)] = new QComboBox(frame);
    grid->addWidget(printers_[static_cast<std::size_t>(k)], k == 0 ? 0 : 3, 1);
    connect(printers_[static_cast<std::size_t>(k)], &QComboBox::currentTextChanged, this, [this, k](const QString& name) {
      if (showing_) return;
      model_.choosePrinter(k, name);
      showModel();
    });
  }
  // Grid rows for the model's bin lists: list 1 sits at the A4 printer line, list 2 at the A3 bin
  // line. Row 5 has no list; it takes the configuration button.
  const int binRows[] = {1, 4, 2};
  for (int k = 0; k < 3; ++k) {
    bins_[static_cast<std::size_t>(k)] = new QComboBox(frame);
    grid->addWidget(bins_[static_cast<std::size_t>(k)], binRows[k], 1);
    connect(bins_[static_cast<std::size_t>(k)], &QComboBox::currentIndexChanged, this, [this, k](int row) {
      // No showModel here: it clears and refills the bin lists, including the one whose signal is
      // being handled.
      if (!showing_) model_.chooseBin(k, row);
    });
  }
  buttons_[1] = skinned(frame, PrintCaption("btnKonfiguration"));
  grid->addWidget(buttons_[1], 5, 1);
  auto* copies = new QHBoxLayout;
  copies_ = new QLineEdit(frame);
  copies_->setAlignment(Qt::AlignRight);
  copies_->setMaximumWidth(80);
  spin_ = new QScrollBar(Qt::Vertical, frame);
  spin_->setRange(1, 32000);
  spin_->setFixedHeight(copies_->sizeHint().height());
  copies->addWidget(copies_);
  copies->addWidget(spin_);
  copies->addStretch();
  grid->addLayout(copies, 6, 1);
  // textEdited fires for typing only and not for setText, so this handler needs no showing_ test.
  connect(copies_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.setCopiesText(text);
    showModel();
  });
  connect(spin_, &QScrollBar::valueChanged, this, [this](int value) {
    // setValue in showModel fires this signal too; without the test the redraw would write back
    // into the model.
    if (showing_) return;
    model_.setScrollValue(value);
    showModel();
  });
  layout->addWidget(frame);
  auto* row = new QHBoxLayout;
  buttons_[0] = skinned(background_, PrintCaption("btnSpeichern"));
  buttons_[2] = skinned(background_, PrintCaption("btnAbbrechen"));
  row->addStretch();
  row->addWidget(buttons_[0]);
  row->addWidget(buttons_[2]);
  layout->addLayout(row);
  // The index in buttons_ is the command number of Command1_Click: 0 saves, 1 opens the bin
  // dialog, 2 cancels.
  for (int i = 0; i < 3; ++i)
    connect(buttons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  resize(620, 330);
  shell::ApplyDialogSkin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  showModel();
}

void frmDrucken::showModel() {
  // Clearing and filling the lists fires their change signals. Without the flag those would store
  // half-filled selections in the model.
  showing_ = true;
  for (int k = 0; k < 2; ++k) {
    QComboBox* list = printers_[static_cast<std::size_t>(k)];
    // The printer list is refilled only when its length differs, in practice on the first call. A
    // printer choice therefore does not clear the very list it came from.
    if (list->count() != static_cast<int>(model_.printers().size())) {
      list->clear();
      for (const QString& name : model_.printers()) list->addItem(name);
    }
    // A printer that is not in the list leaves the box without a selection.
    list->setCurrentIndex(list->findText(model_.printer(k)));
  }
  for (int k = 0; k < 3; ++k) {
    QComboBox* list = bins_[static_cast<std::size_t>(k)];
    // Refilled on every call, so the bins follow what the model offers after a printer change.
    list->clear();
    for (const BinRow& bin : model_.bins(k)) list->addItem(bin.name, bin.number);
    list->setCurrentIndex(model_.binRow(k));
  }
  // Writing the same text again would move the cursor to the end while the user is typing.
  if (copies_->text() != model_.copiesText()) copies_->setText(model_.copiesText());
  spin_->setValue(model_.scrollValue());
  showing_ = false;
}

void frmDrucken::Command1_Click(int index) {
  switch (index) {
    case 0:
      model_.Store();
      accept();
      break;
    case 1:
      // Stored before the bin dialog opens, because that dialog loads a model of its own and does
      // not see the choices held here. The other settings are stored only by the save button.
      model_.StoreOriginalFormsPrinter();
      ShowDruckSchacht();
      raise();
      break;
    default:
      reject();
      break;
  }
}

DruckSchacht::DruckSchacht(QWidget* parent) : QDialog(parent) {
  model_.Load();
  setWindowTitle(PrintCaption("Auswahl Druckerschächte", "Auswahl der Druckerschächte für Ausdruck mit EPSON EPL-N2750"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  outer->addWidget(background_);
  auto* layout = new QVBoxLayout(background_);
  grid_ = new QTableWidget(static_cast<int>(model_.rows().size()), 3, background_);
  grid_->setHorizontalHeaderLabels({PrintCaption("Formular"), PrintCaption("Beiblatt", "Bei(blatt)"), PrintCaption("Schacht")});
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->setColumnWidth(0, 330);
  grid_->setColumnWidth(1, 120);
  grid_->setColumnWidth(2, 200);
  grid_->setItemDelegateForColumn(2, new BinDelegate(model_, grid_));
  // A single click is enough to open the drop-down.
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  for (int r = 0; r < static_cast<int>(model_.rows().size()); ++r) {
    const BinChoiceRow& row = model_.rows()[static_cast<std::size_t>(r)];
    const QString texts[] = {row.title, row.caption, row.binName};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      // Title and caption are read-only, and so is the bin in a row without a key.
      if (c < 2 || row.key.isEmpty()) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grid_->setItem(r, c, item);
    }
  }
  // Connected after the grid is filled, so filling it cannot reach chooseBin.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == 2) model_.chooseBin(item->row(), item->text());
  });
  layout->addWidget(grid_);
  auto* row = new QHBoxLayout;
  close_ = skinned(background_, PrintCaption("btnSchliessen"));
  row->addStretch();
  row->addWidget(close_);
  layout->addLayout(row);
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  resize(720, 480);
  shell::ApplyDialogSkin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
}

// The close button, the Escape key and closing the window all end here, so the model is unloaded
// whichever way the user leaves.
void DruckSchacht::reject() {
  // The cell being edited is committed first.
  if (QWidget* editor = grid_->focusWidget(); editor && editor != grid_) grid_->setFocus();
  grid_->setCurrentItem(nullptr);
  // Must follow the commit above: a bin still being edited reaches the model through itemChanged,
  // and after Unload that would be too late.
  model_.Unload();
  QDialog::reject();
}

void ShowfrmDrucken() {
  // One at a time: what the open dialog calls never opens it again.
  static bool showing = false;
  if (showing) return;
  showing = true;
  // Declared before the dialog and so destroyed after it: the flag stays set until the dialog is
  // gone, and is released even if an exception leaves the function.
  const core::ClearOnExit shown(showing);
  frmDrucken dialog(core::gProjekt().hwnd.data());
  dialog.exec();
}

// Also called from within frmDrucken, on top of the dialog that is still open; each call loads a
// new model.
void ShowDruckSchacht() {
  DruckSchacht dialog(core::gProjekt().hwnd.data());
  dialog.exec();
}

}  // namespace printing
