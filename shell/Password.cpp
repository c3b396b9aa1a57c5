#include "shell/Password.h"

#include "core/BackgroundPanel.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/DialogSkin.h"
#include "shell/KennwortHash.h"
#include "shell/PasswordBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace shell {
namespace {

// Measures in twips.
constexpr int kWidth = 3324;
constexpr int kHeight = 1080;
constexpr int kMargin = 120;
constexpr int kRowTop = 180;
constexpr int kRowHeight = 315;
constexpr int kLabelWidth = 900;
constexpr int kBoxWidth = 1300;
constexpr int kButtonWidth = 700;

bool matchesMaster(const QString& text) {
  const QString master = MasterPasswort();
  return !master.isEmpty() && !text.isEmpty() && VerifyKennwort(text.toUpper(), master).match;
}

}  // namespace

QString MasterPasswort() {
  const QString stored =
      core::QueryRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("MasterPasswort"), {});
  return IsKennwortHash(stored) ? stored.trimmed() : QString();
}

Password::Password(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      label_(new QLabel(this)),
      box_(new PasswordBox(this)),
      ok_(new core::SkinnedButton(this)) {
  const core::Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWidth), twips.toPixelsY(kHeight));
  ApplyDialogSkin(*this, *background_);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  setWindowTitle(core::gProjekt().Caption);
  label_->setText(core::GetSprachText(QStringLiteral("Passwort")));
  label_->setGeometry(twips.toPixels(QRect(kMargin, kRowTop, kLabelWidth, kRowHeight)));
  box_->setGeometry(twips.toPixels(QRect(kMargin + kLabelWidth, kRowTop, kBoxWidth, kRowHeight)));
  ok_->setText(core::GetSprachText(QStringLiteral("OK")));
  ok_->setGeometry(twips.toPixels(QRect(kWidth - 2 * kMargin - kButtonWidth, kRowTop, kButtonWidth, kRowHeight)));
  ok_->setAutoDefault(false);
  box_->installEventFilter(this);
  ok_->installEventFilter(this);
  connect(box_, &QLineEdit::textChanged, this, [this](const QString& value) { typed_ = value.trimmed(); });
  box_->onEnter = [this] { evaluate(); };
  box_->onLeave = [this] { evaluate(); };
  connect(ok_, &QPushButton::clicked, this, &Password::evaluate);
  core::gProjekt().CentreForm(*this);
}

bool Password::CheckPassword(QString& strPassword, bool Coded) {
  core::enterProc(QStringLiteral("Password.CheckPassword"));
  stored_ = strPassword;
  coded_ = Coded;
  keys_.clear();
  typed_.clear();
  box_->clear();
  result_ = false;
  masked_ = false;
  closing_ = false;
  viaCheckPassword_ = true;
  box_->setFocus();
  exec();
  viaCheckPassword_ = false;
  bool opened = result_;
  if (!opened && matchesMaster(keys_)) opened = true;
  if (result_ && masked_) strPassword = MakeKennwortHash(typed_);
  WipeKennwort(typed_);
  WipeKennwort(keys_);
  box_->clear();
  return opened;
}

void Password::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!viaCheckPassword_) {
    closing_ = true;
    QTimer::singleShot(0, this, [this] { QDialog::done(Rejected); });
  }
}

bool Password::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key > 0 && key < 0x100) keys_ += QChar(key);
  }
  return QDialog::eventFilter(watched, event);
}

void Password::evaluate() {
  if (closing_ || !isVisible()) return;
  closing_ = true;
  if (coded_) {
    const KennwortCheck check = VerifyKennwort(typed_, stored_);
    result_ = check.match;
    masked_ = check.match && check.masked;
  } else {
    result_ = typed_ == stored_.trimmed();
  }
  if (!result_) result_ = matchesMaster(typed_);
  WipeKennwort(stored_);
  QDialog::done(result_ ? Accepted : Rejected);
}

void Password::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
}

// The prompt has no Cancel: Escape does nothing.
void Password::reject() {}

}  // namespace shell
