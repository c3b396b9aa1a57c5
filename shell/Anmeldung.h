#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace core {
class SkinnedButton;
}

// The login dialog and its two change-password modes: intChange 0 login at start-up, 1 ask
// for the current password, 2 forced change. Five wrong passwords for one account lock it
// and end the program; the count of each account lives as long as the program runs.
namespace shell {

class PasswordBox;

class Anmeldung final : public QDialog {
  Q_OBJECT

 public:
  explicit Anmeldung(QWidget* parent = nullptr);
  ~Anmeldung() override;

  std::int16_t intChange = 0;
  // The new password that Password2 hands back; in memory only.
  QString strPass;

  // Shows the dialog modally in the mode of intChange; true when the user logged in, the
  // current password was accepted or the password was changed, as the mode asks.
  bool CheckPassword(const QString& strPassword, bool Coded);

  QLineEdit& txtBenutzer() const { return *name_; }
  PasswordBox& txtPasswort() const { return *password_; }
  QLabel& lblBenutzer() const { return *nameLabel_; }
  QLabel& lblPasswort() const { return *passwordLabel_; }
  core::SkinnedButton& btnOK() const { return *ok_; }
  core::SkinnedButton& btnAbbrechen() const { return *abbrechen_; }

  // Leaving the user-name box.
  void txtBenutzer_LostFocus();
  void OK_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Reading {
    int outcome = 0;
    std::optional<int> id;
  };
  Reading readAccount(bool messages);
  void ok(bool automatic);
  void changeSteps(int id);
  void wrongPassword(int id);

  QPixmap picture_;
  QLabel* nameLabel_;
  QLineEdit* name_;
  QLabel* passwordLabel_;
  PasswordBox* password_;
  core::SkinnedButton* ok_;
  core::SkinnedButton* abbrechen_;
  bool viaCheckPassword_ = false;
  bool result_ = false;
  bool busy_ = false;
  bool endProgram_ = false;
};

// The login of the start-up: intChange 0.
bool CheckLogin(const QString& strPassword, bool Coded);

// The command PASSWORT: the current password, then the change.
bool ChangePassword();

// The failure counts of the accounts, by Id (tests and the reset of the shell).
void resetLoginFailures();

// Program end in user mode: the time of login is cleared.
void LogoutAtProgramEnd();

}  // namespace shell
