/*
 * Builds two dialogs on a skinned background panel. The first lists forms in a grid: showRows
 * fills it, shownRows reads the ticks back, and the delete button hands those rows to
 * DeleteTickedForms and shows the list that comes back. The second switches the selected linked
 * field of the current tax form between two link states and writes the choice into the shared
 * value arrays and field list when it is confirmed.
 */
#include "clients/frmDeleteForm.h"

#include "clients/FelderCopy.h"
#include "clients/ReturnHooks.h"
#include "core/CalculationEvent.h"
#include "core/BackgroundPanel.h"
#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace clients {
namespace {

// Widths given in twips are divided by this as integers: 8745 / 15 makes a window 583 pixels wide.
constexpr int kTwipsPerPixel = 15;

QString text(const char* key) { return core::GetSprachText(QString::fromLatin1(key)); }

// Takes the background bitmap and the icon from the open project; the icon file bears the canton's
// name, so the project must be set before a dialog is built.
void skin(QDialog& dialog, core::BackgroundPanel& background) {
  background.setPicture(core::LoadSkinBitmap(core::gProjekt().Bgrdpic()));
  const QString icon = platform::resolvePath(core::gProjekt().BmpsPfad() + core::gProjekt().Kanton() + QStringLiteral(".ICO"));
  dialog.setWindowIcon(QIcon(icon));
}

}  // namespace

frmDeleteForm::frmDeleteForm(QWidget* parent) : QDialog(parent) {
  platform::dialogs().setBusy(true);
  setWindowTitle(text("frmFormDelete"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  layout->addWidget(background_);
  auto* inner = new QVBoxLayout(background_);
  grid_ = new QTableWidget(background_);
  inner->addWidget(grid_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Button 0 closes and button 1 deletes. The lambda captures i by value because the loop variable
  // is gone by the time a click arrives.
  for (int i = 0; i < 2; ++i) {
    buttons_[static_cast<std::size_t>(i)] = new core::SkinnedButton(background_);
    buttons_[static_cast<std::size_t>(i)]->setText(core::PullAmpersand(text(i == 0 ? "btnSchliessen" : "btnLoeschen")));
    buttons_[static_cast<std::size_t>(i)]->setMinimumSize(110, 28);
    buttons->addWidget(buttons_[static_cast<std::size_t>(i)]);
    connect(buttons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  inner->addLayout(buttons);
  resize(8745 / kTwipsPerPixel, 420);
  skin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  AddFederalForms(0);
  // The grid needs its six columns before showRows runs, as QTableWidget does not take items
  // outside its dimensions.
  SetupFormGrid();
  showRows(FillFormList());
  platform::dialogs().setBusy(false);
}

void frmDeleteForm::SetupFormGrid() {
  // clear() removes the header texts along with the items but keeps the dimensions, so the row
  // count is set to 0 and the headers are written anew on each rebuild.
  grid_->clear();
  grid_->setColumnCount(6);
  grid_->setRowCount(0);
  grid_->setHorizontalHeaderLabels({QString(), QString(), QString(), text("Seite"), text("Zustand"), QString()});
  grid_->verticalHeader()->hide();
  // Integer division again: 350 / 15 is 23, plus 8 gives 31 pixels for the tick column.
  grid_->setColumnWidth(0, 350 / kTwipsPerPixel + 8);
  grid_->setColumnWidth(2, 2000 / kTwipsPerPixel);
  grid_->setColumnWidth(4, 800 / kTwipsPerPixel + 20);
  // Columns 3 and 5 carry the page and the key of a form; they are filled like the others but not
  // shown.
  grid_->setColumnHidden(3, true);
  grid_->setColumnHidden(5, true);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void frmDeleteForm::showRows(const std::vector<FormListRow>& rows) {
  // The full records stay here, and grid row r belongs to rows_[r]. Sorting or removing rows in
  // the grid alone would attach ticks to the wrong form.
  rows_ = rows;
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const FormListRow& row = rows[static_cast<std::size_t>(r)];
    auto* tick = new QTableWidgetItem;
    // These flags replace the default ones, so the cell can be ticked but neither selected nor
    // edited.
    tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    tick->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
    grid_->setItem(r, 0, tick);
    const QStringList cells = {row.caption, row.caption2, row.seite, row.zustand, row.key};
    // Shifted by one because column 0 holds the tick.
    for (int c = 0; c < cells.size(); ++c) grid_->setItem(r, c + 1, new QTableWidgetItem(cells.at(c)));
  }
}

// Only the tick comes from the grid, everything else from rows_; a row without a tick item counts
// as not ticked.
std::vector<FormListRow> frmDeleteForm::shownRows() const {
  std::vector<FormListRow> rows = rows_;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    rows[static_cast<std::size_t>(r)].ticked = grid_->item(r, 0) && grid_->item(r, 0)->checkState() == Qt::Checked;
  return rows;
}

void frmDeleteForm::Command1_Click(int index) {
  if (index == 0) {
    accept();
    return;
  }
  platform::dialogs().setBusy(true);
  // The ticks must be read before SetupFormGrid, which throws the grid's items away.
  const auto rows = DeleteTickedForms(shownRows());
  SetupFormGrid();
  showRows(rows);
  platform::dialogs().setBusy(false);
}

frmOverwrite::frmOverwrite(QWidget* parent) : QDialog(parent) {
  setWindowTitle(text("Feldeigenschaft"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  layout->addWidget(background_);
  auto* inner = new QVBoxLayout(background_);
  for (int i = 0; i < 2; ++i) {
    auto* line = new QHBoxLayout;
    pictures_[static_cast<std::size_t>(i)] = new QLabel(background_);
    pictures_[static_cast<std::size_t>(i)]->setPixmap(QPixmap(platform::resolvePath(
        core::gProjekt().BmpsPfad() + QStringLiteral("option%1.bmp").arg(i))));
    options_[static_cast<std::size_t>(i)] =
        new QRadioButton(text(i == 0 ? "mnucancelFieldoverwrite" : "mnuFieldoverwrite"), background_);
    line->addWidget(pictures_[static_cast<std::size_t>(i)]);
    line->addWidget(options_[static_cast<std::size_t>(i)], 1);
    inner->addLayout(line);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < 2; ++i) {
    buttons_[static_cast<std::size_t>(i)] = new core::SkinnedButton(background_);
    buttons_[static_cast<std::size_t>(i)]->setText(core::PullAmpersand(text(i == 0 ? "btnWeiter" : "btnAbbrechen")));
    buttons_[static_cast<std::size_t>(i)]->setMinimumSize(110, 28);
    buttons->addWidget(buttons_[static_cast<std::size_t>(i)]);
    connect(buttons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdOkEnd_Click(i); });
  }
  inner->addLayout(buttons);
  skin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
}

// at() throws std::out_of_range for an index other than 0 or 1; a negative one turns into a huge
// unsigned value and throws too.
QWidget& frmOverwrite::SSOption1(int index) const { return *options_.at(static_cast<std::size_t>(index)); }

// Both radio buttons have background_ as parent, so Qt treats them as exclusive and checking one
// clears the other.
void frmOverwrite::choose(int option) { options_.at(static_cast<std::size_t>(option))->setChecked(true); }

void frmOverwrite::cmdOkEnd_Click(int index) {
  if (index != 0) {
    reject();
    return;
  }
  QString state;
  if (options_[0]->isChecked()) state = QStringLiteral("1");
  if (options_[1]->isChecked()) state = QStringLiteral("0");
  core::TaxForm& current = core::gTaxForm();
  // Turns the page letter into an index from 0: "A" gives 0, "C" gives 2. An empty page also gives
  // 0, and characters after the first are ignored.
  const auto page = static_cast<std::int16_t>(current.page.isEmpty() ? 0 : current.page[0].unicode() - u'A');
  core::ValueArray& hidden = core::valueArrays(current.IsGH).VD;
  // The state is stored only where the array already has this cell, and before the page window is
  // asked to adapt its linked fields.
  if (hidden.contains(page, current.SelVD)) hidden(page, current.SelVD) = state;
  pageWindow().LinkedFieldsAdaptVD(current.IsGH, current.SelVD, 1, page, false);
  // Field numbers count from 1, so 0 or a number above Count() leaves the field list alone. Wert
  // becomes false for state "1" and true for state "0".
  if (current.SelFieldCols > 0 && current.SelFieldCols <= core::gFelder().Count())
    core::gFelder().Item(current.SelFieldCols).Wert = state != QLatin1String("1");
  core::KantonKalkShown(false, false, QStringLiteral("cmdOkEnd_Click"));
  pageWindow().LinkedFieldsColorChange();
  core::valueStore().gPageChanged = true;
  accept();
}

// The text is kept before exec(), which returns only when the dialog is closed, so remoteText()
// can be read while it is open and afterwards.
void frmOverwrite::RemoteLoad(const QString& textToKeep) {
  remoteText_ = textToKeep;
  exec();
}

}  // namespace clients
