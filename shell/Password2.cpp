#include "shell/Password2.h"

#include "core/BackgroundPanel.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/KennwortHash.h"
#include "shell/PasswordBox.h"

#include <QLabel>

namespace shell {
namespace {

// Measures in twips.
constexpr int kWidth = 4995;
constexpr int kHeight = 3375;
constexpr int kMargin = 240;
constexpr int kLabelHeight = 300;
constexpr int kWarnungTop = 600;
constexpr int kWarnungHeight = 900;
constexpr int kBoxTop = 1620;
constexpr int kBoxHeight = 315;
constexpr int kButtonTop = 2280;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 375;

constexpr int kOkOnly = 0;

}  // namespace

Password2::Password2(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      prompt_(new QLabel(this)),
      warnung_(new QLabel(this)),
      box_(new PasswordBox(this)),
      ok_(new core::SkinnedButton(this)),
      abbrechen_(new core::SkinnedButton(this)) {
  const core::Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWidth), twips.toPixelsY(kHeight));
  ApplyDialogSkin(*this, *background_);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  prompt_->setGeometry(twips.toPixels(QRect(kMargin, kMargin, kWidth - 2 * kMargin, kLabelHeight)));
  warnung_->setGeometry(twips.toPixels(QRect(kMargin, kWarnungTop, kWidth - 2 * kMargin, kWarnungHeight)));
  warnung_->setWordWrap(true);
  warnung_->setText(core::GetSprachText(QStringLiteral("AchtungPasswort!")));
  box_->setGeometry(twips.toPixels(QRect(kMargin, kBoxTop, kWidth - 2 * kMargin, kBoxHeight)));
  ok_->setText(core::GetSprachText(QStringLiteral("OK")));
  abbrechen_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  ok_->setGeometry(
      twips.toPixels(QRect(kWidth - 2 * kMargin - 2 * kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)));
  abbrechen_->setGeometry(
      twips.toPixels(QRect(kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)));
  ok_->setAutoDefault(false);
  abbrechen_->setAutoDefault(false);
  setTabOrder(box_, ok_);
  setTabOrder(ok_, abbrechen_);

  connect(box_, &QLineEdit::textChanged, this, [this](const QString& value) { typed_ = value.trimmed(); });
  box_->onEnter = [this] { OK_Click(); };
  box_->onLeave = [this] {
    if (!closing_ && isVisible() && focusWidget() != abbrechen_) OK_Click();
  };
  connect(ok_, &QPushButton::clicked, this, &Password2::OK_Click);
  connect(abbrechen_, &QPushButton::clicked, this, &Password2::Abbrechen_Click);
}

void Password2::Form_Load() {
  core::enterProc(QStringLiteral("Password2"));
  const bool neu = intBenutzer == 3;
  setWindowTitle((neu ? core::GetSprachText(QStringLiteral("Neues Passwort"))
                      : core::GetSprachText(QStringLiteral("Passwort bestätigen"))));
  prompt_->setText((neu ? core::GetSprachText(QStringLiteral("Neues Passwort"))
                        : core::GetSprachText(QStringLiteral("Passwort erneut eingeben"))));
  switch (intBenutzer) {
    case 0:
    case 2:
      confirmAgainst_ = callerBox ? callerBox->text().trimmed() : QString();
      break;
    case 1:
      confirmAgainst_ = core::gProjekt().Kennwort;
      break;
    default:
      confirmAgainst_.clear();
      break;
  }
  core::gProjekt().CentreForm(*this);
}

bool Password2::Show() {
  result_ = false;
  closing_ = false;
  box_->clear();
  typed_.clear();
  Form_Load();
  box_->setFocus();
  exec();
  WipeKennwort(confirmAgainst_);
  WipeKennwort(typed_);
  box_->clear();
  return result_;
}

void Password2::OK_Click() {
  if (closing_) return;
  if (intBenutzer == 3) {
    if (anmeldungPass) *anmeldungPass = typed_;
    result_ = true;
  } else if (typed_ == confirmAgainst_) {
    result_ = true;
  } else {
    result_ = false;
    closing_ = true;  // the message takes the focus; leaving the box then is no new OK
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Falsches Passwort")), kOkOnly, QString());
    closing_ = false;
    box_->selectAll();
    box_->setFocus();
    return;
  }
  closing_ = true;
  accept();
}

void Password2::Abbrechen_Click() {
  if (closing_) return;
  closing_ = true;
  result_ = false;
  QDialog::reject();
  switch (intBenutzer) {
    case 0: {
      try {
        core::gFelder().Item(QStringLiteral("Password")).Wert = QString();
      } catch (const core::Error&) {
        // no return is open: there is no value to empty
      }
      if (callerBox) callerBox->clear();
      break;
    }
    case 1:
      if (anmeldungPass) core::gProjekt().Kennwort = *anmeldungPass;
      break;
    case 2:
      if (callerBox) callerBox->setText(restoreText);
      break;
    default:
      break;
  }
}

// Escape is Cancel.
void Password2::reject() { Abbrechen_Click(); }

}  // namespace shell
