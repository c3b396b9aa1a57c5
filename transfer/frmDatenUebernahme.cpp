/*
 * Lets the user choose which data and forms a carry-over takes, then starts it. Load sets the
 * captions and initial ticks, fills the form list from the tax form table and lays out the window.
 * The buttons all go through Command1_Click, whose last case hides the dialog and calls
 * Uebernahme. The ticks live in the widgets themselves, and markedForms reads the list back as
 * plain rows. Mode and outcome travel through carryOverFlags, which outlives the dialog.
 */
#include "transfer/frmDatenUebernahme.h"

#include "core/BackgroundPanel.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/MenuModel.h"
#include "shell/ShellState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>

#include <set>

namespace transfer {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString label(const char* key) { return core::PullAmpersand(text(key)); }

const QString kMarked = QStringLiteral("-1");

}  // namespace

// One instance for the whole program, created at the first call. Values set during one dialog are
// still there for the next, so a run must reset what it relies on.
CarryOverFlags& carryOverFlags() {
  static CarryOverFlags flags;
  return flags;
}

frmDatenUebernahme::frmDatenUebernahme(clients::MarkedRows& browser, QWidget* parent)
    : QDialog(parent),
      browser_(browser),
      background_(new core::BackgroundPanel(this)),
      chkStammdaten_(new QCheckBox(this)),
      chkFaktura_(new QCheckBox(this)),
      chkKeineFaktNummer_(new QCheckBox(this)),
      chkNotiz_(new QCheckBox(this)),
      chkUnterlagen_(new QCheckBox(this)),
      chkKontrollnummer_(new QCheckBox(this)),
      chkAll_(new QCheckBox(this)),
      grid_(new QTableWidget(0, 3, this)) {
  // Iterates by reference so that the new widgets land in the member arrays. This has to precede
  // the reparenting below, which reads both arrays.
  for (QGroupBox*& frame : frames_) frame = new QGroupBox(this);
  for (QCheckBox*& box : checkbox_) box = new QCheckBox(this);
  for (QCheckBox* box : {chkStammdaten_, checkbox_[0], checkbox_[1], checkbox_[2], chkFaktura_, chkKeineFaktNummer_,
                         chkNotiz_, chkUnterlagen_, chkKontrollnummer_, chkAll_})
    box->setParent(frames_[0]);
  grid_->setParent(frames_[1]);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Column 2 holds the form's DBField, the key that markedForms hands on; the user sees only the
  // mark and the caption.
  grid_->setColumnHidden(2, true);
  for (int i = 0; i < 4; ++i) {
    buttons_[static_cast<std::size_t>(i)] = new core::SkinnedButton(this);
    // Keeps Enter from pressing one of these buttons, since push buttons in a QDialog are
    // auto-default otherwise.
    buttons_[static_cast<std::size_t>(i)]->setAutoDefault(false);
    connect(buttons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  // clicked fires for the user's clicks but not for setChecked, so code that ticks the box must
  // call chkAll_Click itself.
  connect(chkAll_, &QCheckBox::clicked, this, [this] { chkAll_Click(); });
  // Only the mark can change: a click anywhere on a row toggles it.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    QTableWidgetItem* mark = grid_->item(row, 0);
    mark->setCheckState(mark->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  });
}

frmDatenUebernahme::~frmDatenUebernahme() = default;

void frmDatenUebernahme::Load() {
  const core::Projekt& p = core::gProjekt();
  shell::ApplyDialogSkin(*this, *background_);
  caption_ = label("mnuAktualVorjahr");
  // The current menu entry, if there is one, replaces the default caption. caption_ also heads the
  // closing message.
  if (const std::optional<core::Menu>& current = shell::menuState().current)
    caption_ = core::PullAmpersand(current->Caption);
  setWindowTitle(caption_);
  frames_[0]->setTitle(label("Optionen"));
  frames_[1]->setTitle(label("Formulare"));
  chkStammdaten_->setText(label("Stammdaten überschreiben"));
  checkbox_[0]->setText(label("Erträge der Liegenschaften übernehmen"));
  checkbox_[1]->setText(label("Abfrage falls Kunden-Daten bereits erfasst / transferiert"));
  checkbox_[2]->setText(label("Schuldbetrag übernehmen"));
  chkFaktura_->setText(label("Faktura übernehmen"));
  chkKeineFaktNummer_->setText(label("Faktura Nummer nicht übernhemen"));
  chkNotiz_->setText(label("Interne Notizen übernehmen"));
  chkUnterlagen_->setText(label("Fehlende Unterlagen übernehmen"));
  chkKontrollnummer_->setText(label("chkKontrollnummer"));
  chkAll_->setText(label("chkAlles"));
  buttons_[0]->setText(text("btnAbbrechen"));
  buttons_[1]->setText(text("btnAlleMark"));
  buttons_[2]->setText(text("btnMarkierung"));
  buttons_[3]->setText(text("btnWeiter"));

  // Initial states: ask before an existing return, carry the invoice without its number, the
  // notes and the missing documents.
  chkStammdaten_->setChecked(false);
  checkbox_[1]->setChecked(true);
  checkbox_[2]->setChecked(false);
  chkFaktura_->setChecked(true);
  chkKeineFaktNummer_->setChecked(true);
  chkNotiz_->setChecked(true);
  chkUnterlagen_->setChecked(true);
  chkKontrollnummer_->setChecked(false);
  checkbox_[0]->hide();
  chkAll_->setVisible(p.TestVersion || core::runState().gInternalMode);
  // Must follow the initial states above: chkAll_Click ticks checkbox_[2], which an later
  // setChecked(false) would undo.
  if (p.TestVersion) {
    chkAll_->setChecked(true);
    chkAll_Click();
  }

  fillFormList();
  // Marks all rows as the second button does, so the list has to be filled by now.
  if (shell::shellState().gAutoTakeover) Command1_Click(1);
  resize(QSize(core::Twips(*this).toPixelsX(11400), core::Twips(*this).toPixelsY(6600)));
  // Qt holds back the resize event of a window not yet shown, so the layout is done here directly.
  layoutControls();
  if (parentWidget()) p.CentreForm(*this);
}

// Rebuilds the list from the tax forms. A DatenUebernahme of 1 lists the form ticked, -1 lists it
// unticked, and any other value leaves it out.
void frmDatenUebernahme::fillFormList() {
  const core::Projekt& p = core::gProjekt();
  const bool zweiJ = carryOverFlags().mblnZweiJ;
  static const std::set<QString> oneYearOnly = {"GHS", "WJ0", "SJ0", "AWA", "ANA", "GL0", "GW0", "ABA",
                                                 "AEA", "VJS", "VV0", "SS0", "VFA", "AVA", "HV0", "HS0"};
  static const std::set<QString> twoYearsOnly = {"GGS", "GPS"};
  std::set<QString> listed;
  grid_->setRowCount(0);
  for (const core::TaxForm& form : core::gTaxForms()) {
    if (form.DatenUebernahme != 1 && form.DatenUebernahme != -1) continue;
    // The first form with a given DBField wins, regardless of case: after "GHS", a later "ghs" is
    // dropped. The key counts as seen even if the canton rule below then skips the form.
    if (!listed.insert(form.DBField.toUpper()).second) continue;
    // Applies to canton BS only. With mblnZweiJ set, GHS is skipped and GGS listed; without it,
    // the reverse. Forms in neither set are listed both ways.
    if (p.Kanton() == QLatin1String("BS") &&
        ((zweiJ && oneYearOnly.count(form.DBField)) || (!zweiJ && twoYearsOnly.count(form.DBField))))
      continue;
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    auto* mark = new QTableWidgetItem;
    mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    mark->setCheckState(form.DatenUebernahme == 1 ? Qt::Checked : Qt::Unchecked);
    grid_->setItem(row, 0, mark);
    auto* caption = new QTableWidgetItem(form.CaptionDU);
    caption->setFlags(Qt::ItemIsEnabled);
    grid_->setItem(row, 1, caption);
    grid_->setItem(row, 2, new QTableWidgetItem(form.DBField));
  }
}

// Returns every row in grid order, not just the ticked ones; the first field of each tells whether
// it is ticked. Relies on fillFormList having put an item in all three columns.
std::vector<core::TakeoverServices::FormRow> frmDatenUebernahme::markedForms() const {
  std::vector<core::TakeoverServices::FormRow> rows;
  for (int row = 0; row < grid_->rowCount(); ++row)
    rows.push_back({grid_->item(row, 0)->checkState() == Qt::Checked, grid_->item(row, 1)->text(),
                    grid_->item(row, 2)->text()});
  return rows;
}

// The index is the button's position, matching the captions given in Load: cancel, mark all,
// unmark all, continue.
void frmDatenUebernahme::Command1_Click(int index) {
  switch (index) {
    case 0:
      reject();
      break;
    case 1:
      // A hidden row is actively unticked, so marking all cannot select a form the user does not
      // see.
      for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->item(row, 0)->setCheckState(grid_->isRowHidden(row) ? Qt::Unchecked : Qt::Checked);
      break;
    case 2:
      for (int row = 0; row < grid_->rowCount(); ++row) grid_->item(row, 0)->setCheckState(Qt::Unchecked);
      break;
    case 3: {
      hide();
      // Set before the run because the shared flag may still be false from an earlier one. The
      // message depends on it staying true, while the dialog is accepted either way.
      carryOverFlags().blnSuccessful = true;
      bool noForm = false;
      Uebernahme(noForm);
      if (carryOverFlags().blnSuccessful)
        platform::dialogs().msgBoxVLM(text("Aktualisierung erfolgreich abgeschlossen."), 0, caption_);
      accept();
      break;
    }
    default:
      break;
  }
}

// Ticking hides the form list and locks two options, with checkbox_[2] forced on. Unticking brings
// the list back and unlocks them, but leaves checkbox_[2] ticked.
void frmDatenUebernahme::chkAll_Click() {
  const bool test = chkAll_->isChecked();
  carryOverFlags().blnTest = test;
  frames_[1]->setVisible(!test);
  checkbox_[0]->setEnabled(!test);
  checkbox_[2]->setEnabled(!test);
  if (test) checkbox_[2]->setChecked(true);
}

void frmDatenUebernahme::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void frmDatenUebernahme::layoutControls() {
  const core::Twips t(*this);
  background_->setGeometry(rect());
  const int margin = t.toPixelsX(120);
  const int buttonHeight = t.toPixelsY(375);
  // Four buttons need five margins. At a width of 760 and a margin of 8 each is 180 wide; they
  // start at 8, 196, 384 and 572, and the last ends 8 before the edge.
  const int buttonWidth = (width() - 5 * margin) / 4;
  // isVisibleTo answers correctly even before the dialog is shown, when isVisible would be false.
  // Without chkAll_ four lines per column suffice, hence the lower frame.
  const int optionsHeight = t.toPixelsY(chkAll_->isVisibleTo(this) ? 2200 : 1850);
  frames_[0]->setGeometry(margin, margin, width() - 2 * margin, optionsHeight);
  const int line = t.toPixelsY(255);
  // The left column holds the longer captions.
  const int left = (frames_[0]->width() - 3 * margin) * 56 / 100;
  const int right = frames_[0]->width() - 3 * margin - left;
  // The order is the layout: the first five go left, the rest right. Each column ends with a box
  // that may be hidden, so no gap appears between the others.
  const std::array<QCheckBox*, 10> boxes = {chkStammdaten_, checkbox_[1], checkbox_[2], chkKontrollnummer_, chkAll_,
                                           chkFaktura_,    chkKeineFaktNummer_, chkNotiz_, chkUnterlagen_, checkbox_[0]};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const int x = i < 5 ? margin : 2 * margin + left;
    // Lines are 345 twips apart. Box 7 sits in the right column on its third line, at about 300 +
    // 2 * 345 = 990 twips.
    const int y = t.toPixelsY(300) + static_cast<int>(i % 5) * (line + t.toPixelsY(90));
    boxes[i]->setGeometry(x, y, i < 5 ? left : right, line);
  }
  const int top = 2 * margin + optionsHeight;
  const int listHeight = height() - top - buttonHeight - 3 * margin;
  frames_[1]->setGeometry(margin, top, width() - 2 * margin, listHeight);
  grid_->setGeometry(margin, t.toPixelsY(300), frames_[1]->width() - 2 * margin,
                     frames_[1]->height() - t.toPixelsY(300) - margin);
  grid_->verticalHeader()->setDefaultSectionSize(t.toPixelsY(285));
  grid_->setColumnWidth(0, t.toPixelsX(350));
  // The caption takes what is left after the mark column and a reserve of 300 twips, and never
  // goes negative in a narrow window.
  grid_->setColumnWidth(1, std::max(0, grid_->width() - t.toPixelsX(350) - t.toPixelsX(300)));
  for (int i = 0; i < 4; ++i)
    buttons_[static_cast<std::size_t>(i)]->setGeometry(margin + i * (buttonWidth + margin), height() - margin - buttonHeight,
                                                       buttonWidth, buttonHeight);
}

}  // namespace transfer
