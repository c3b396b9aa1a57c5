#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The new-password and repeat-password dialog. The caller sets the mode and what the mode
// needs before every showing:
// 0 repeat the return password of the master-data window (callerBox), Cancel empties it;
// 1 repeat the login's new password (Projekt.Kennwort), Cancel restores it from anmeldungPass;
// 2 repeat the user dialog's password (callerBox), Cancel restores the box to restoreText;
// 3 a new password, handed back in anmeldungPass.
namespace shell {

class PasswordBox;

class Password2 final : public QDialog {
  Q_OBJECT

 public:
  explicit Password2(QWidget* parent = nullptr);

  std::int16_t intBenutzer = 0;
  QLineEdit* callerBox = nullptr;
  QString* anmeldungPass = nullptr;
  QString restoreText;

  // Shows the dialog modally in the mode set; true when the repetition matched (modes 0 to 2)
  // or a password was handed back (mode 3).
  bool Show();
  bool Result() const { return result_; }

  QLabel& lblPrompt() const { return *prompt_; }
  QLabel& lblWarnung() const { return *warnung_; }
  PasswordBox& txtPasswort() const { return *box_; }
  core::SkinnedButton& btnOK() const { return *ok_; }
  core::SkinnedButton& btnAbbrechen() const { return *abbrechen_; }

 protected:
  void reject() override;

 private:
  void Form_Load();
  void OK_Click();
  void Abbrechen_Click();

  core::BackgroundPanel* background_;
  QLabel* prompt_;
  QLabel* warnung_;
  PasswordBox* box_;
  core::SkinnedButton* ok_;
  core::SkinnedButton* abbrechen_;
  QString confirmAgainst_;
  QString typed_;
  bool result_ = false;
  bool closing_ = false;
};

}  // namespace shell
