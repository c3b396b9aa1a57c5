/*
 * Builds the window for printing marked pages onto original forms and hands clicks on the grid,
 * the marking buttons and the print button to the model, which holds the page table, the options
 * and the run. The model is opened before the controls are built, since the grid, the header line
 * and the check box take their content from it. A run comes back through two callbacks, one that
 * locks or unlocks the controls and one that asks for the window to close. Closing goes through
 * reject, which waits for a run under way and closes the model once.
 */
#include "printing/DruckAufFormEPSON.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "forms/FormHelpers.h"
#include "printing/EintragErledigt.h"
#include "printing/OriginalFormsControls.h"
#include "printing/PrintCaption.h"
#include "printing/PrintDialogButton.h"
#include "printing/PrintDialogFrame.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintGridHeader.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace printing {
namespace {

constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 28;

core::SkinnedButton* skinned(QWidget* parent, const QString& text) {
  auto* button = PrintDialogButton(parent, {kButtonWidth, kButtonHeight}, text);
  button->setStyleSheet(QStringLiteral("color: #000080;"));
  return button;
}

}  // namespace

DruckAufFormEPSON::DruckAufFormEPSON(QWidget* parent) : QDialog(parent) {
  model_.open();
  buildControls();
  setWindowTitle(PrintCaption("Ausdruck auf Original-Formular", "Druck auf Originalformular") + QStringLiteral(" (A3 Duplex)"));
  resize(980, 760);
  shell::ApplyDialogSkin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  controls_->show();
  // Selecting a row from code emits no clicked signal, so no mark is toggled here.
  if (model_.grid().rowCount() > 0) grid_->selectRow(0);
}

DruckAufFormEPSON::~DruckAufFormEPSON() = default;

void DruckAufFormEPSON::buildControls() {
  const PrintDialogFrame frame = MakePrintDialogFrame(*this, model_.grid());
  background_ = frame.background;
  grid_ = frame.grid;
  header_ = frame.header;
  QVBoxLayout* layout = frame.layout;
  model_.grid().setCaptions(QStringList{PrintCaption("Formular"), PrintCaption("Seite"), PrintCaption("Zustand"), PrintCaption("Am")} +
                            forms::PageColumnCaptions());
  header_->setGroupTitles(model_.clientLine(), PrintCaption("Seiten"));
  // Columns 8 to 11 are hidden, not left out, because the model reads letters, group, key and bin
  // from the same table.
  for (int c = kEpsonLetters; c < kEpsonColumns; ++c) grid_->setColumnHidden(c, true);
  grid_->verticalHeader()->setSectionsClickable(true);
  grid_->setColumnWidth(0, 340);
  grid_->setColumnWidth(1, 120);
  grid_->setColumnWidth(2, 100);
  grid_->setColumnWidth(3, 90);
  for (int c = kEpsonMark1; c < kEpsonMark1 + 4; ++c) grid_->setColumnWidth(c, 60);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { Grd_Click(index.row(), index.column()); });
  connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { Grd_Click(row, -1); });
  layout->addWidget(grid_, 1);

  auto* frame1 = new QGroupBox(PrintCaption("Formulare markieren"), background_);
  marking_ = frame1;
  auto* marks = new QHBoxLayout(frame1);
  const char* captions[] = {"btnErfasste", "btnMarkierung", "btnAlle", "btnErfGedr"};
  for (int i = 0; i < 4; ++i) {
    command3_[static_cast<std::size_t>(i)] = skinned(frame1, PrintCaption(captions[i]));
    marks->addWidget(command3_[static_cast<std::size_t>(i)]);
    connect(command3_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
      model_.markButton(i);
      if (model_.grid().rowCount() > 0) grid_->selectRow(0);
    });
  }
  // The button is created all the same, because SetPrintingState goes through the whole array
  // without a null check.
  command3_[2]->setVisible(false);
  layout->addWidget(frame1);

  auto* options = new QHBoxLayout;
  controls_ = new OriginalFormsControls(model_, background_, *options);
  turn180_ = new QCheckBox(PrintCaption("A3: Innenseite 180° drehen"), background_);
  {
    const QSignalBlocker block(turn180_);
    turn180_->setChecked(model_.options().turn180);
  }
  connect(turn180_, &QCheckBox::toggled, this, [this](bool on) { model_.setTurn180(on); });
  options->addWidget(turn180_);
  layout->addLayout(options);

  auto* buttons = new QHBoxLayout;
  command3_[4] = skinned(background_, PrintCaption("btnEintrag", "Ein&trag erledigt"));
  connect(command3_[4], &QPushButton::clicked, this, [] { EintragErledigt(); });
  buttons->addWidget(command3_[4]);
  buttons->addStretch();
  const char* commands[] = {"btnDrucken", "btnSchliessen", "btnDruckEinst"};
  // The order 0, 2, 1 puts the close button at the right end, while the index keeps its meaning in
  // Command1_Click.
  for (int i : {0, 2, 1}) {
    command1_[static_cast<std::size_t>(i)] = skinned(background_, PrintCaption(commands[i]));
    buttons->addWidget(command1_[static_cast<std::size_t>(i)]);
    connect(command1_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  layout->addLayout(buttons);
}

void DruckAufFormEPSON::Grd_Click(int row, int column) {
  model_.gridClick(row, column);
  // The selection follows the model and not the click, since the model moves a row out of range to
  // the last one.
  if (model_.currentRow() >= 0) grid_->selectRow(model_.currentRow());
}

// True means that no run is under way, so the model gets the opposite value. Button 1 is left
// enabled because it is the way to cancel.
void DruckAufFormEPSON::SetPrintingState(bool enabled) {
  model_.setPrinting(!enabled);
  command1_[1]->setText(PrintCaption(enabled ? "btnSchliessen" : "btnDruckAbbrechen"));
  for (int i : {0, 2}) command1_[static_cast<std::size_t>(i)]->setEnabled(enabled);
  for (core::SkinnedButton* b : command3_) b->setEnabled(enabled);
  marking_->setEnabled(enabled);
  controls_->setEnabled(enabled);
  grid_->setEnabled(enabled);
}

void DruckAufFormEPSON::Command1_Click(int index) {
  // A cancel returns before prepare, which would select the printer again in the middle of the
  // run.
  if (index == 1 && model_.printing()) {
    model_.requestCancel();
    return;
  }
  model_.prepare();
  if (index == 1) {
    reject();
    return;
  }
  if (index == 2) {
    shell::printTargets().frmDrucken();
    return;
  }
  EpsonRunView view;
  view.SetPrintingState = [this](bool enabled) { SetPrintingState(enabled); };
  bool refused = false;
  // The callback only sets a flag, because the model is still inside run at that point; the window
  // closes after run has returned.
  view.unload = [&refused] { refused = true; };
  model_.run(view);
  // Both ways of ending have set the model to not printing by now, so this reject is not put off
  // again.
  if (refused || closeAfterRun_) {
    closeAfterRun_ = false;
    reject();
  }
}

void DruckAufFormEPSON::reject() {
  if (model_.printing()) {
    // The close box during a run asks it to stop; the dialog closes once it has.
    model_.requestCancel();
    closeAfterRun_ = true;
    return;
  }
  // A second reject must not close the model again, as that would write the page states from an
  // emptied table.
  if (!unloaded_) {
    unloaded_ = true;
    model_.close();
  }
  QDialog::reject();
}

void RegisterDruckAufFormEPSON() {
  RegisterPrintDialog(QStringLiteral("DruckAufFormEPSON"),
                      [](QWidget* parent) -> std::unique_ptr<QDialog> { return std::make_unique<DruckAufFormEPSON>(parent); });
}

}  // namespace printing
