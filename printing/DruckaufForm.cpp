/*
 * Puts the window around DruckaufFormModel, which holds the list, the page states and the
 * printing. A row change in the grid goes to the model, and the page buttons are then drawn from
 * it. A click on a page button prints through the model and refreshes the window by showModel.
 * Leaving the dialog goes through reject, which closes the model first.
 */
#include "printing/DruckaufForm.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "platform/Paths.h"
#include "printing/EintragErledigt.h"
#include "printing/OriginalFormsControls.h"
#include "printing/PrintCaption.h"
#include "printing/PrintDialogButton.h"
#include "printing/PrintDialogFrame.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintGridHeader.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QHeaderView>
#include <QIcon>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace printing {
namespace {

constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 28;

// A picture of the program's bitmap folder; none when the file is missing.
QIcon bitmap(const QString& file) {
  const QString path = platform::resolvePath(core::gProjekt().BmpsPfad() + file);
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

core::SkinnedButton* skinned(QWidget* parent, const QString& text) {
  return PrintDialogButton(parent, {kButtonWidth, kButtonHeight}, text);
}

}  // namespace

// The order matters: the controls are built from the opened model, with its client line in the
// grid header, and the skin needs background_, which buildControls sets. showModel comes last
// because it works on the finished controls.
DruckaufForm::DruckaufForm(QWidget* parent) : QDialog(parent) {
  model_.open();
  buildControls();
  setWindowTitle(PrintCaption("Ausdruck auf Original-Formular", "Druck auf Originalformular"));
  resize(860, 640);
  shell::ApplyDialogSkin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  showModel();
}

DruckaufForm::~DruckaufForm() = default;

void DruckaufForm::buildControls() {
  const PrintDialogFrame frame = MakePrintDialogFrame(*this, model_.grid());
  background_ = frame.background;
  grid_ = frame.grid;
  header_ = frame.header;
  QVBoxLayout* layout = frame.layout;
  model_.grid().setCaptions({PrintCaption("Formular"), PrintCaption("Seite"), PrintCaption("Zustand"), PrintCaption("Am")});
  header_->setGroupTitles(model_.clientLine(), QString());
  // Columns 4 to 6 are hidden from the user but stay in the grid's model.
  for (int c = 4; c < 7; ++c) grid_->setColumnHidden(c, true);
  grid_->setColumnWidth(0, 380);
  grid_->setColumnWidth(1, 130);
  grid_->setColumnWidth(2, 110);
  grid_->setColumnWidth(3, 100);
  // When the grid loses its current row, the index is invalid and row() gives -1, which the model
  // takes as no row. Every row change also clears the model's printed marks, so the OK pictures
  // belong to the current row only.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    model_.setCurrentRow(current.row());
    showButtons();
  });
  layout->addWidget(grid_, 1);

  auto* frame1 = new QGroupBox(PrintCaption("Ausdruck Seite:"), background_);
  frame1->setStyleSheet(QStringLiteral("QGroupBox { background-color: #FEF3DE; }"));
  auto* pageRow = new QHBoxLayout(frame1);
  for (int i = 0; i < 4; ++i) {
    auto* button = new QToolButton(frame1);
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(44, 44);
    pages_[static_cast<std::size_t>(i)] = button;
    pageRow->addWidget(button);
    // The lambda keeps its own copy of i, so each button passes its own index: 0 for page A up to
    // 3 for page D.
    connect(button, &QToolButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  pageRow->addStretch();
  layout->addWidget(frame1);

  auto* options = new QHBoxLayout;
  auto* controls = new OriginalFormsControls(model_, background_, *options);
  // The pointers are copied into members so that the accessors in the header reach the shared
  // option controls directly.
  controls_ = controls;
  ask_ = controls->ask;
  address_ = controls->address;
  language_ = controls->language;
  texts_ = controls->texts;
  languageFrame_ = controls->languageFrame;
  schedules_ = controls->schedules;
  leaveEmpty_ = controls->leaveEmpty;
  fieldEmpty_ = controls->fieldEmpty;
  layout->addLayout(options);

  auto* buttons = new QHBoxLayout;
  done_ = skinned(background_, PrintCaption("btnEintrag", "Ein&trag erledigt"));
  settings_ = skinned(background_, PrintCaption("btnDruckEinst"));
  close_ = skinned(background_, PrintCaption("btnSchliessen"));
  buttons->addWidget(done_);
  buttons->addStretch();
  buttons->addWidget(settings_);
  buttons->addWidget(close_);
  connect(done_, &QPushButton::clicked, this, [] { EintragErledigt(); });
  connect(settings_, &QPushButton::clicked, this, [] { shell::printTargets().frmDrucken(); });
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  layout->addLayout(buttons);
}

// The picture follows the printed mark: button 2 shows Page2.BMP until its page is printed and
// OK.BMP afterwards. With a missing picture file the button stays usable, only without an icon.
void DruckaufForm::showButtons() {
  for (int i = 0; i < 4; ++i) {
    QToolButton* button = pages_[static_cast<std::size_t>(i)];
    button->setVisible(model_.buttonVisible(i));
    button->setIcon(model_.buttonPrinted(i) ? bitmap(QStringLiteral("OK.BMP")) : bitmap(QStringLiteral("Page%1.BMP").arg(i)));
  }
}

void DruckaufForm::showModel() {
  controls_->show();
  // A row is selected only while the grid has none. Selecting sends currentRowChanged, and the
  // model would then forget which pages were just printed.
  if (model_.currentRow() >= 0 && !grid_->selectionModel()->currentIndex().isValid()) grid_->selectRow(model_.currentRow());
  showButtons();
}

void DruckaufForm::Command3_Click(int index) {
  // In an empty list the page buttons can still be visible, since the model leaves their
  // visibility alone without a current row; such a click ends here.
  if (model_.currentRow() < 0) return;
  model_.printPage(index);
  showModel();
}

// The Escape key and the window's close box also arrive here through QDialog, so states and
// options are written back on these ways too. The model is closed while the dialog still exists in
// full.
void DruckaufForm::reject() {
  model_.close();
  QDialog::reject();
}

void RegisterDruckaufForm() {
  // The factory makes a new dialog for each request and hands its ownership to the caller.
  RegisterPrintDialog(QStringLiteral("DruckaufForm"),
                      [](QWidget* parent) -> std::unique_ptr<QDialog> { return std::make_unique<DruckaufForm>(parent); });
}

}  // namespace printing
