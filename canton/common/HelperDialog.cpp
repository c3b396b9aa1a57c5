/*
 * Builds the shared frame of a modal helper window and carries it from loading to OK. The
 * constructor makes the on/off combo and an empty body layout; a derived class adds its inputs
 * there, and finishLoad then appends the buttons, reads the stored switch and calls Ueb_Kalk for
 * the first results. User input comes back through the event filter and the combo signals, and a
 * changed combo ends in another recomputation. OK writes to the hidden values, recomputes the open
 * page and refreshes the links, in that order, while cancel closes without writing.
 */
#include "canton/common/HelperDialog.h"

#include "clients/ReturnHooks.h"
#include "core/CalculationEvent.h"
#include "core/BackgroundPanel.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace canton {
namespace {

QString transferOn() { return core::GetSprachText(QStringLiteral("Einschalten")); }
QString transferOff() { return core::GetSprachText(QStringLiteral("Ausschalten")); }

// The switch as a stored text gives it: the whole number of a numeric text, 0 for any other.
int switchOf(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  // The cast drops decimals, so " 1.9 " gives 1.
  return ok ? static_cast<int>(value) : 0;
}

bool isEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

std::int16_t helperDialogPageIndex() {
  const QString& page = core::gTaxForm().page;
  // Only the first letter counts, and an empty page code reads as page A, index 0.
  return static_cast<std::int16_t>(page.isEmpty() ? 0 : page.at(0).unicode() - u'A');
}

core::Currency HelperDialog::Val(const QString& text) {
  const QString trimmed = text.trimmed();
  int end = 0;
  if (end < trimmed.size() && (trimmed.at(end) == u'-' || trimmed.at(end) == u'+')) ++end;
  bool point = false;
  while (end < trimmed.size()) {
    // Takes an optional sign, digits and one point: "-12.50 Fr" stops at the blank and parses
    // "-12.50", while "1.2.3" stops at the second point and gives 1.2. isDigit also accepts the
    // digits of other scripts, which the comparison with '9' shuts out.
    const QChar c = trimmed.at(end);
    if (c == u'.' && !point) point = true;
    else if (!c.isDigit() || c.unicode() > u'9') break;
    ++end;
  }
  return core::Currency::parse(trimmed.left(end)).value_or(core::Currency());
}

HelperDialog::HelperDialog(const QString& title, const HelperDialogState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  background_->setPicture(core::LoadSkinBitmap(core::gProjekt().Bgrdpic()));
  layout->addWidget(background_);
  inner_ = new QVBoxLayout(background_);

  auto* upper = new QGroupBox(QStringLiteral("Übergabe:"), background_);
  transferFrame_ = upper;
  auto* upperLayout = new QHBoxLayout(upper);
  transferLabel_ = new QLabel(QStringLiteral("Automatische Übergabe des Ergebnisses in die Steuererklärung:"), upper);
  upperLayout->addWidget(transferLabel_);
  transfer_ = new QComboBox(upper);
  // Must come before addCombo below, which uses the line edit that only an editable combo has.
  transfer_->setEditable(true);
  transfer_->addItems({transferOn(), transferOff()});
  upperLayout->addWidget(transfer_);
  inner_->addWidget(upper);
  // Holds the place between the combo's frame and the buttons, which finishLoad appends to inner_
  // later.
  body_ = new QVBoxLayout;
  inner_->addLayout(body_);
  addCombo(*transfer_, [this](const QString& text) { chooseTransfer(text); });
}

void HelperDialog::setTransferCaptions(const QString& frame, const QString& label) {
  transferFrame_->setTitle(frame);
  transferLabel_->setText(label);
}

void HelperDialog::addInput(QLineEdit& input) {
  // Only the pointer is kept, so the input has to live as long as the window handles events.
  inputs_.push_back(&input);
  input.installEventFilter(this);
}

void HelperDialog::addCombo(QComboBox& combo, std::function<void(const QString&)> choose) {
  combo.installEventFilter(this);
  combo.lineEdit()->installEventFilter(this);
  // textActivated fires on the user's choice only, so setEditText in finishLoad does not run
  // `choose`. The lambda takes its copy before the move below empties the parameter.
  connect(&combo, &QComboBox::textActivated, this, [choose](const QString& text) { choose(text); });
  combos_.emplace_back(&combo, std::move(choose));
}

// Has to be called from the derived constructor once its fields exist: Ueb_Kalk is pure virtual
// and cannot be reached from this class's own constructor.
void HelperDialog::finishLoad() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i : {1, 2}) {
    auto* button = new core::SkinnedButton(background_);
    button->setText(core::PullAmpersand(i == 1 ? QStringLiteral("&OK") : core::GetSprachText(QStringLiteral("btnAbbrechen"))));
    button->setMinimumSize(110, 28);
    buttons_.at(i == 1 ? 0 : 1) = button;
    buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });
  }
  inner_->addLayout(buttons);

  const QString* stored = hiddenValue(core::gTaxForm().SelVD);
  // Without a hidden value for the field the switch starts off.
  uebergabe_ = stored ? switchOf(*stored) : 0;
  transfer_->setEditText(uebergabe_ == 1 ? transferOn() : transferOff());
  Ueb_Kalk();
  core::Projekt& p = core::gProjekt();
  if (p.hwnd) p.CentreForm(*this);
}

QString* HelperDialog::hiddenValue(int index) const {
  // A form with IsGH set uses the main return's arrays whatever the state says. cmdOKEnd_Click
  // passes the same condition to the link refresh, so both work on the same side.
  core::ValueArray& hidden = core::valueArrays(state_.onMainReturn || core::gTaxForm().IsGH).VD;
  const std::int16_t page = helperDialogPageIndex();
  return hidden.contains(page, index) ? &hidden(page, index) : nullptr;
}

void HelperDialog::chooseTransfer(const QString& text) {
  if (text == transferOn()) uebergabe_ = 1;
  else if (text == transferOff()) uebergabe_ = 0;
  Ueb_Kalk();
}

void HelperDialog::cmdOKEnd_Click(int index) {
  if (index == 1) {
    // Without FB, OK writes and recomputes nothing and just closes the window as accepted.
    if (core::gProjekt().FB) {
      const core::TaxForm& current = core::gTaxForm();
      const QString text = QString::number(uebergabe_);
      if (state_.storesSwitch) {
        if (QString* value = hiddenValue(current.SelVD)) *value = text;
        if (state_.alsoAtNextIndex)
          if (QString* value = hiddenValue(current.SelVD + 1)) *value = text;
      }
      // The inputs are stored before the recomputation so that it already works with the new
      // values; the links follow after it.
      storeInputs();
      core::KantonKalkShown(false, true, QStringLiteral("cmdOKEnd_Click"));
      if (state_.storesSwitch) {
        clients::pageWindow().LinkedFieldsAdaptVD(state_.onMainReturn || current.IsGH, current.SelVD, 1,
                                                  helperDialogPageIndex(), false);
        clients::pageWindow().LinkedFieldsColorChange();
      }
      // Set even when the switch is not stored, because storeInputs may have changed values.
      core::valueStore().gMainFormChanged = true;
    }
    accept();
    return;
  }
  if (index == 2) {
    reject();
    return;
  }
  otherButton(index);
}

void HelperDialog::otherButton(int) { reject(); }

bool HelperDialog::eventFilter(QObject* watched, QEvent* event) {
  for (const auto& [combo, choose] : combos_) {
    if (watched != combo && watched != combo->lineEdit()) continue;
    // Returning true swallows the key; otherwise QDialog could take Enter as a press of its
    // default button and close the window.
    if (isEnter(event)) {
      focusNextChild();
      return true;
    }
    // The line edit's focus goes through the combo; either may report the leaving.
    if (event->type() == QEvent::FocusOut) choose(combo->currentText());
    return QDialog::eventFilter(watched, event);
  }
  for (QLineEdit* input : inputs_) {
    if (watched != input) continue;
    if (isEnter(event)) {
      focusNextChild();
      return true;
    }
    // After the click that gave the focus has placed the cursor.
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, input, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace canton
