/*
 * Shows a DRInit in a window with two tabs and carries the user's input back to it. Data goes
 * round in a circle: a signal makes takeFields copy the fields into the model, the model acts, and
 * showModel writes its values into the controls again. takeFields has to run before the model
 * acts, since showModel replaces what the fields hold. The showing_ flag and the signal blockers
 * keep the window's own updates from being taken for input. The dialog refers to a model it does
 * not own, which must outlive it.
 */
#include "printing/DRInitDialog.h"

#include "core/BackgroundPanel.h"
#include "core/Drucker.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "platform/Paths.h"
#include "printing/PrintCaption.h"
#include "printing/PrintDialogButton.h"
#include "shell/DialogSkin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace printing {
namespace {

constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 28;

// A missing picture file gives an empty icon, and the tab shows its text alone.
QIcon picture(const QString& file) {
  const QString path = platform::resolvePath(core::gProjekt().BmpsPfad() + file);
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

DRInitDialog::DRInitDialog(DRInit& model, QWidget* parent) : QDialog(parent), model_(model) {
  // First, because the skin needs background_ and showModel touches the controls made here.
  buildControls();
  resize(620, 420);
  shell::ApplyDialogSkin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  showModel();
}

void DRInitDialog::buildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  outer->addWidget(background_);
  auto* layout = new QVBoxLayout(background_);

  tabs_ = new QTabWidget(background_);
  auto* withForm = new QWidget(tabs_);
  auto* withFormLayout = new QVBoxLayout(withForm);
  auto* colourFrame = new QGroupBox(withForm);
  auto* colourLayout = new QVBoxLayout(colourFrame);
  // checks_ holds bold at 0, italic at 1 and colour at 2; showModel and takeFields rely on these
  // places.
  checks_[2] = new QCheckBox(PrintCaption("Farbig drucken"), colourFrame);
  colourLayout->addWidget(checks_[2]);
  withFormLayout->addWidget(colourFrame);
  withFormLayout->addStretch();
  tabs_->addTab(withForm, picture(QStringLiteral("MitForm.ico")), PrintCaption("Ausdruck mit Formular"));

  auto* onForm = new QWidget(tabs_);
  auto* onFormLayout = new QHBoxLayout(onForm);
  auto* shifts = new QGroupBox(PrintCaption("Verschiebungen in mm:"), onForm);
  auto* shiftGrid = new QGridLayout(shifts);
  shiftGrid->addWidget(new QLabel(PrintCaption("Gruppen (vordefiniert)"), shifts), 0, 0);
  auto* groupButtons = new QButtonGroup(shifts);
  for (int i = 0; i < 2; ++i) {
    groups_[static_cast<std::size_t>(i)] = new QRadioButton(QString::number(i + 1), shifts);
    // The button's id is the model's group number: the button labelled "1" has id 0, "2" has id 1.
    groupButtons->addButton(groups_[static_cast<std::size_t>(i)], i);
    shiftGrid->addWidget(groups_[static_cast<std::size_t>(i)], 0, 1 + i);
  }
  connect(groupButtons, &QButtonGroup::idClicked, this, [this](int id) {
    // Saves font and colour input before showModel redraws it; the shifts are then replaced by
    // those of the chosen group.
    takeFields();
    model_.chooseGroup(static_cast<std::int16_t>(id));
    showModel();
  });
  // A signed decimal with "." only, so that what is stored reads back as typed.
  auto* number = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,4}(\\.[0-9]{0,4})?")), this);
  left_ = new QLineEdit(shifts);
  top_ = new QLineEdit(shifts);
  for (QLineEdit* field : {left_, top_}) {
    field->setValidator(number);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(80);
    // textEdited comes from typing and not from setText, so filling the fields does not trigger
    // it.
    connect(field, &QLineEdit::textEdited, this, [this] { takeFields(); });
  }
  shiftGrid->addWidget(new QLabel(PrintCaption("Horizontal"), shifts), 1, 0);
  shiftGrid->addWidget(left_, 1, 1);
  shiftGrid->addWidget(new QLabel(PrintCaption("(-) links"), shifts), 1, 2);
  shiftGrid->addWidget(new QLabel(PrintCaption("(+) rechts"), shifts), 1, 3);
  shiftGrid->addWidget(new QLabel(PrintCaption("Vertikal"), shifts), 2, 0);
  shiftGrid->addWidget(top_, 2, 1);
  shiftGrid->addWidget(new QLabel(PrintCaption("(-) höher"), shifts), 2, 2);
  shiftGrid->addWidget(new QLabel(PrintCaption("(+) tiefer"), shifts), 2, 3);
  tip_ = new QToolButton(shifts);
  tip_->setText(QStringLiteral("?"));
  connect(tip_, &QToolButton::clicked, this, [this] { model_.Tip(); });
  shiftGrid->addWidget(tip_, 3, 3, Qt::AlignRight);
  onFormLayout->addWidget(shifts);

  auto* font = new QGroupBox(PrintCaption("Schrift"), onForm);
  auto* fontGrid = new QGridLayout(font);
  fontGrid->addWidget(new QLabel(PrintCaption("SchriftName"), font), 0, 0);
  fontGrid->addWidget(new QLabel(PrintCaption("Grösse"), font), 1, 0);
  for (int i = 0; i < 2; ++i) {
    fonts_[static_cast<std::size_t>(i)] = new QLineEdit(font);
    // Name and size change through the font dialog of button 2, not by typing.
    fonts_[static_cast<std::size_t>(i)]->setReadOnly(true);
    fontGrid->addWidget(fonts_[static_cast<std::size_t>(i)], i, 1);
  }
  checks_[0] = new QCheckBox(PrintCaption("Fett"), font);
  checks_[1] = new QCheckBox(PrintCaption("Kursiv"), font);
  fontGrid->addWidget(checks_[0], 2, 0, 1, 2);
  fontGrid->addWidget(checks_[1], 3, 0, 1, 2);
  // Connected once all three boxes exist, the colour box having been made with the first tab.
  for (QCheckBox* box : checks_)
    connect(box, &QCheckBox::toggled, this, [this] { takeFields(); });
  onFormLayout->addWidget(font);
  tabs_->addTab(onForm, picture(QStringLiteral("AufForm.ico")), PrintCaption("Ausdruck auf Original-Formular"));
  // Connected after both tabs are in place: adding the first one already changes the current
  // index, and takeFields would then reach for controls not yet made. Tab indexes count from 0,
  // the model's tabs from 1.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (showing_) return;
    takeFields();
    model_.chooseTab(index + 1);
    showModel();
  });
  layout->addWidget(tabs_);

  auto skinned = [this](QWidget* parent, int index) {
    auto* button = PrintDialogButton(parent, {kButtonWidth, kButtonHeight});
    buttons_[static_cast<std::size_t>(index)] = button;
    // The index is captured by value, as the click comes long after the loop variable is gone.
    connect(button, &QPushButton::clicked, this, [this, index] { cmdDruck_Click(index); });
    return button;
  };
  fontGrid->addWidget(skinned(font, 2), 4, 0, 1, 2);
  buttons_[2]->setText(PrintCaption("btnSchriftenEinst"));

  auto* panel = new QHBoxLayout;
  // The numbers are button indexes, not places in the row: print without flagged values, print,
  // printer settings, cancel. Button 0 gets its text from showModel because it depends on the tab.
  for (int index : {4, 0, 3, 1}) panel->addWidget(skinned(background_, index));
  buttons_[4]->setText(PrintCaption("btnDruckOhne"));
  buttons_[3]->setText(PrintCaption("btnDruckEinst"));
  buttons_[1]->setText(PrintCaption("btnAbbrechen"));
  layout->addLayout(panel);
}

void DRInitDialog::showModel() {
  const DRInitValues& v = model_.values();
  // Set before the first change: disabling the current tab can make the tab widget switch by
  // itself. Since v refers to the model's own values, a takeFields halfway through would overwrite
  // those still to be shown with old field contents.
  showing_ = true;
  setWindowTitle(v.caption);
  tabs_->setTabEnabled(0, v.tab1Enabled);
  tabs_->setTabEnabled(1, v.tab2Enabled);
  tabs_->setCurrentIndex(v.tab - 1);
  {
    // chooseGroup lets only 0 and 1 into the model, which keeps this index within the two buttons.
    const QSignalBlocker block(groups_[static_cast<std::size_t>(v.group)]);
    groups_[static_cast<std::size_t>(v.group)]->setChecked(true);
  }
  auto text = [](QLineEdit* field, const QString& value) {
    const QSignalBlocker block(field);
    // Equal text is left alone, as setText would move the cursor to the end and drop the undo
    // history.
    if (field->text() != value) field->setText(value);
  };
  text(left_, v.left);
  text(top_, v.top);
  text(fonts_[0], v.fontName);
  text(fonts_[1], v.fontSize);
  const bool states[3] = {v.bold, v.italic, v.colour};
  for (std::size_t i = 0; i < 3; ++i) {
    const QSignalBlocker block(checks_[i]);
    checks_[i]->setChecked(states[i]);
  }
  buttons_[0]->setText(v.printCaption);
  buttons_[0]->setEnabled(v.printEnabled);
  buttons_[4]->setEnabled(v.printWithoutEnabled);
  showing_ = false;
}

// Copies all fields at once, so callers need not know which one changed. Tab and group are not
// among them; they go through chooseTab and chooseGroup.
void DRInitDialog::takeFields() {
  if (showing_) return;
  model_.setShifts(left_->text(), top_->text());
  model_.setFont(fonts_[0]->text(), fonts_[1]->text(), checks_[0]->isChecked(), checks_[1]->isChecked());
  model_.setColour(checks_[2]->isChecked());
}

void DRInitDialog::cmdDruck_Click(int index) {
  takeFields();
  switch (index) {
    case 0:
    case 4:
      model_.Print(index);
      break;
    case 1:
      model_.Cancel();
      break;
    case 2:
      model_.ChooseFont();
      break;
    case 3:
      model_.PrinterSettings();
      break;
    default:
      break;
  }
  // The model may have changed the font, for example after a failed font check, so the fields are
  // refreshed for each button.
  showModel();
  if (model_.closeRequested()) {
    // Print and cancel both end as Accepted; which of them it was can be told from the printer
    // object's WhereToPrint, not from the dialog's result.
    done(QDialog::Accepted);
  } else {
    // Brings the window back to the front after the font or printer dialog.
    raise();
    activateWindow();
  }
}

// Escape and the close box arrive here, while button 1 goes through Cancel and done. The input is
// stored in this case too.
void DRInitDialog::reject() {
  takeFields();
  model_.Unload();
  QDialog::reject();
}

void ShowDRInit() {
  // Stores and drops a calibration loaded without a window first, so that Load below reads its
  // values and it cannot later write old ones over those set here.
  UnloadDRInit();
  DRInit model;
  model.Load();
  DRInitDialog dialog(model, core::gProjekt().hwnd.data());
  dialog.exec();
  // Does nothing when a button or reject has already stored the values.
  model.Unload();
}

}  // namespace printing
