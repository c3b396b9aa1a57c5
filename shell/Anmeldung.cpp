/*
 * Runs the modal login and the password change against the accounts in the user database.
 * CheckPassword resets the state, shows the dialog and returns result_. The OK button and leaving
 * the name box both lead to ok(), which reads the account, verifies the typed password and then
 * accepts, enters changeSteps or counts a failure. The stored password travels in
 * gProjekt().Kennwort and a new one in strPass, while busy_ keeps these paths from running inside
 * one another.
 */
#include "shell/Anmeldung.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/BenutzerDb.h"
#include "shell/Benutzerrechte.h"
#include "shell/ErrorTrap.h"
#include "shell/FolderText.h"
#include "shell/KennwortHash.h"
#include "shell/Password2.h"
#include "shell/PasswordBox.h"
#include "shell/SwitchServices.h"

#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>

#include <map>

namespace shell {
namespace {

constexpr int kWidth = 423;
constexpr int kHeight = 324;
constexpr int kLabelLeft = 40;
constexpr int kBoxLeft = 170;
constexpr int kBoxWidth = 210;
constexpr int kRowHeight = 24;
constexpr int kNameTop = 150;
constexpr int kPasswordTop = 190;
constexpr int kButtonTop = 260;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kMaxFailures = 5;
constexpr int kMinPasswordLength = 6;
constexpr int kOkOnly = 0;

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, QString()); }

// The map is a function-local static, so a new dialog object goes on with the counts of earlier
// ones.
std::map<int, int>& failures() {
  static std::map<int, int> counts;
  return counts;
}

}  // namespace

void resetLoginFailures() { failures().clear(); }

Anmeldung::Anmeldung(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      nameLabel_(new QLabel(this)),
      name_(new QLineEdit(this)),
      passwordLabel_(new QLabel(this)),
      password_(new PasswordBox(this)),
      ok_(new core::SkinnedButton(this)),
      abbrechen_(new core::SkinnedButton(this)) {
  const core::Projekt& p = core::gProjekt();
  setFixedSize(kWidth, kHeight);
  setWindowTitle(core::GetSprachText(QStringLiteral("Login")));
  const QString icon = p.BmpsPfad() + QStringLiteral("fiskaro.ico");
  if (fileExists(icon)) setWindowIcon(QIcon(platform::resolvePath(icon)));
  const QString background = p.BmpsPfad() + QStringLiteral("AnmeldungNeu.jpg");
  if (fileExists(background)) picture_.load(platform::resolvePath(background));

  nameLabel_->setText(core::GetSprachText(QStringLiteral("Benutzername")));
  passwordLabel_->setText(core::GetSprachText(QStringLiteral("Passwort")));
  nameLabel_->setGeometry(kLabelLeft, kNameTop, kBoxLeft - kLabelLeft - 8, kRowHeight);
  passwordLabel_->setGeometry(kLabelLeft, kPasswordTop, kBoxLeft - kLabelLeft - 8, kRowHeight);
  name_->setGeometry(kBoxLeft, kNameTop, kBoxWidth, kRowHeight);
  password_->setGeometry(kBoxLeft, kPasswordTop, kBoxWidth, kRowHeight);
  ok_->setText(core::GetSprachText(QStringLiteral("OK")));
  abbrechen_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  // OK starts at 170 + 210 - 200 - 10 = 170, flush with the input boxes, and Cancel at 280 ends
  // flush with their right edge at 380.
  ok_->setGeometry(kBoxLeft + kBoxWidth - 2 * kButtonWidth - 10, kButtonTop, kButtonWidth, kButtonHeight);
  abbrechen_->setGeometry(kBoxLeft + kBoxWidth - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
  // Without this the dialog would click one of the buttons when Enter is pressed in a box. Enter
  // in the password box goes through onEnter instead.
  ok_->setAutoDefault(false);
  abbrechen_->setAutoDefault(false);
  setTabOrder(name_, password_);
  setTabOrder(password_, ok_);
  setTabOrder(ok_, abbrechen_);

  name_->installEventFilter(this);
  password_->onEnter = [this] { OK_Click(); };
  connect(ok_, &QPushButton::clicked, this, &Anmeldung::OK_Click);
  connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
  p.CentreForm(*this);
}

Anmeldung::~Anmeldung() { WipeKennwort(strPass); }

bool Anmeldung::CheckPassword(const QString& strPassword, bool Coded) {
  core::enterProc(QStringLiteral("Anmeldung.CheckPassword"));
  Q_UNUSED(Coded);
  strPass = strPassword;
  result_ = false;
  endProgram_ = false;
  // Must be set before exec(), because showEvent closes a dialog that was not started from here.
  viaCheckPassword_ = true;
  name_->setText(core::gProjekt().Benutzer);
  exec();
  viaCheckPassword_ = false;
  WipeKennwort(strPass);
  // The program ends only after exec() has returned, so the dialog is already closed and strPass
  // wiped. wrongPassword merely sets the flag.
  if (endProgram_) {
    switchServices().closeReturnForExit();
    platform::dialogs().exitProgram(0);
  }
  return result_;
}

void Anmeldung::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!viaCheckPassword_) {
    // Posted to the event loop, so that the dialog is not rejected while it is still being shown.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  // Both change modes work on the account already named, so the name box is locked.
  // txtBenutzer_LostFocus also returns early when that box is disabled.
  if (intChange == 1 || intChange == 2) {
    name_->setEnabled(false);
    passwordLabel_->setText((intChange == 1 ? core::GetSprachText(QStringLiteral("Altes Passwort"))
                                            : core::GetSprachText(QStringLiteral("Neues Passwort"))));
  }
  if (!name_->text().trimmed().isEmpty()) password_->setFocus();
}

void Anmeldung::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

bool Anmeldung::eventFilter(QObject* watched, QEvent* event) {
  if (watched == name_ && event->type() == QEvent::FocusOut &&
      leavesWithinWindow(static_cast<QFocusEvent*>(event)->reason()) && isVisible())
    QTimer::singleShot(0, this, &Anmeldung::txtBenutzer_LostFocus);
  return QDialog::eventFilter(watched, event);
}

// Looks up the typed name and sorts the account: outcome 0 stops, 1 asks for a password check, 2
// means a password change is due. As a side effect it sets gProjekt().Benutzer once the account is
// found and gProjekt().Kennwort only when the account is usable. A disabled or locked account
// returns outcome 0 together with its Id.
Anmeldung::Reading Anmeldung::readAccount(bool messages) {
  core::Projekt& p = core::gProjekt();
  const QString typed = name_->text().trimmed();
  auto db = openBenutzerDb();
  if (!db.ok()) {
    ReportInternalError(db.error(), QStringLiteral("Anmeldung"));
    return {};
  }
  auto found = findKonto(db.value(), typed);
  if (!found.ok()) {
    ReportInternalError(found.error(), QStringLiteral("Anmeldung"));
    return {};
  }
  if (!found.value()) {
    if (messages)
      message(core::GetSprachText(QStringLiteral("Es gibt keinen Benutzer mit dem Namen")) + QLatin1Char(' ') + typed);
    return {};
  }
  const Konto& konto = *found.value();
  p.Benutzer = typed;
  if (konto.Check3 || konto.Check4) {
    if (messages)
      message((konto.Check3 ? core::GetSprachText(QStringLiteral("Das Benutzerkonto wurde deaktiviert."))
                            : core::GetSprachText(QStringLiteral("Das Benutzerkonto wurde gesperrt."))));
    return {0, konto.Id};
  }
  p.Kennwort = konto.Kennwort.trimmed();
  // A change is due in mode 2, when no password is stored, or when Check1 is set. An account with
  // an empty stored password therefore never gets outcome 1.
  const bool due = intChange == 2 || p.Kennwort.isEmpty() || konto.Check1;
  return {due ? 2 : 1, konto.Id};
}

void Anmeldung::txtBenutzer_LostFocus() {
  if (busy_ || !isVisible() || !name_->isEnabled()) return;
  busy_ = true;
  const Reading reading = readAccount(true);
  const bool typed = !password_->text().trimmed().isEmpty();
  const bool stored = !core::gProjekt().Kennwort.isEmpty();
  // Released before ok(true), which would otherwise return at once because it tests the same flag.
  busy_ = false;
  if (reading.outcome == 0 || core::gProjekt().Benutzer.isEmpty()) return;
  // Goes on without a click in two cases: nothing typed and nothing stored, which leads straight
  // to choosing a first password, or a typed password on an account whose change is due. An
  // ordinary login waits for OK.
  if ((!typed && !stored) || (typed && stored && reading.outcome == 2)) ok(true);
}

void Anmeldung::OK_Click() { ok(false); }

void Anmeldung::ok(bool automatic) {
  if (busy_ || !isVisible()) return;
  busy_ = true;
  // Clears busy_ on every return path below. A focus handler that fires while a message or a
  // further dialog is open finds the flag set and does nothing.
  struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{busy_};
  if (name_->text().trimmed().isEmpty()) {
    message(core::GetSprachText(QStringLiteral("Sie müssen einen Benutzernamen eingeben")));
    return;
  }
  // The automatic path stays silent here, because txtBenutzer_LostFocus has just read the same
  // account with messages on.
  const Reading reading = readAccount(!automatic);
  if (reading.outcome == 0 || !reading.id) return;
  core::Projekt& p = core::gProjekt();
  const QString typed = password_->text().trimmed();
  const KennwortCheck check = VerifyKennwort(typed, p.Kennwort);
  if (reading.outcome == 1) {
    if (!check.match) return wrongPassword(*reading.id);
    // A password that matched in masked form is replaced by its hash, made from the text just
    // typed. The login goes on even when that write fails.
    if (check.masked) {
      p.Kennwort = MakeKennwortHash(typed);
      auto db = openBenutzerDb();
      if (db.ok()) {
        auto stored =
            db->execute(QStringLiteral("UPDATE U_BENUTZER SET Kennwort = ? WHERE Id = ?"), {p.Kennwort, *reading.id});
        if (!stored.ok()) ReportInternalError(stored.error(), QStringLiteral("Anmeldung"));
      }
    }
    result_ = true;
    accept();
    return;
  }
  // With nothing stored there is nothing to match, so an empty stored password also leads to the
  // change.
  if (check.match || p.Kennwort.isEmpty()) return changeSteps(*reading.id);
  wrongPassword(*reading.id);
}

// Asks for the new password twice through Password2, which writes into strPass by pointer. The
// change is accepted only if the repeat succeeds and the new password differs from the stored one;
// otherwise the stored value goes back into gProjekt().
void Anmeldung::changeSteps(int id) {
  core::Projekt& p = core::gProjekt();
  WipeKennwort(strPass);
  Password2 neu(this);
  neu.intBenutzer = 3;
  neu.anmeldungPass = &strPass;
  neu.Show();
  if (strPass.size() < kMinPasswordLength) {
    WipeKennwort(strPass);
    message(core::GetSprachText(QStringLiteral("Es sind nur Kennwörter mit mindestens 6 Zeichen zugelassen")));
    return;
  }
  // For the repeat the two places are swapped: strPass holds the stored value and p.Kennwort the
  // new password. parked keeps the stored value for the comparison and for putting it back.
  const QString parked = p.Kennwort;
  QString neuesKennwort = strPass;
  strPass = parked;
  p.Kennwort = neuesKennwort;
  Password2 repeat(this);
  repeat.intBenutzer = 1;
  repeat.anmeldungPass = &strPass;
  const bool repeated = repeat.Show();
  if (repeated && !VerifyKennwort(neuesKennwort, parked).match) {
    const QString hash = MakeKennwortHash(neuesKennwort);
    WipeKennwort(neuesKennwort);
    auto db = openBenutzerDb();
    if (db.ok()) {
      auto stored = writeKennwort(db.value(), id, hash, false);
      if (!stored.ok()) ReportInternalError(stored.error(), QStringLiteral("Anmeldung"));
    }
    // Until here p.Kennwort still held the new password itself from the swap.
    p.Kennwort = hash;
    strPass.clear();
    result_ = true;
    accept();
    return;
  }
  WipeKennwort(neuesKennwort);
  WipeKennwort(p.Kennwort);
  // Without this the program would go on with a password that was never stored. Mode 2 then ends
  // the dialog as failed, while the other modes leave it open for another try.
  p.Kennwort = parked;
  strPass.clear();
  if (intChange == 2) {
    result_ = false;
    reject();
    return;
  }
  message(core::GetSprachText(QStringLiteral("Sie müssen Ihr Kennwort ändern")));
}

void Anmeldung::wrongPassword(int id) {
  // A missing entry starts at 0, so the first failure gives 1 and leaves 4 tries. The fifth locks
  // the account and closes the dialog with endProgram_ set.
  const int count = ++failures()[id];
  if (count >= kMaxFailures) {
    auto db = openBenutzerDb();
    if (db.ok()) {
      auto locked = setCheck4(db.value(), id);
      if (!locked.ok()) ReportInternalError(locked.error(), QStringLiteral("Anmeldung"));
    }
    endProgram_ = true;
    result_ = false;
    reject();
    return;
  }
  message(core::GetSprachText(QStringLiteral("Sie haben nicht das richtige Password eingegeben!")) + QLatin1Char(' ') +
          core::GetSprachText(QStringLiteral("Anzahl der verbleibenden Versuche:")) + QLatin1Char(' ') +
          QString::number(kMaxFailures - count));
  password_->clear();
  password_->setFocus();
}

// Accepting and rejecting both pass through here, so the name is remembered even after a cancel
// and the password box is emptied either way.
void Anmeldung::done(int result) {
  core::Projekt& p = core::gProjekt();
  p.Benutzer = name_->text().trimmed();
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("Benutzer"), p.Benutzer);
  password_->clear();
  QDialog::done(result);
}

bool CheckLogin(const QString& strPassword, bool Coded) {
  Anmeldung dialog(core::gProjekt().hwnd.data());
  dialog.intChange = 0;
  return dialog.CheckPassword(strPassword, Coded);
}

// One dialog object serves both rounds, which works because CheckPassword resets its flags on
// entry. Mode 2 starts only after mode 1 has succeeded.
bool ChangePassword() {
  core::enterProc(QStringLiteral("PASSWORT"));
  Anmeldung dialog(core::gProjekt().hwnd.data());
  dialog.intChange = 1;
  if (!dialog.CheckPassword(QString(), true)) return false;
  dialog.intChange = 2;
  return dialog.CheckPassword(QString(), true);
}

void LogoutAtProgramEnd() {
  if (core::gProjekt().User) ClearLoginDatum();
}

}  // namespace shell
