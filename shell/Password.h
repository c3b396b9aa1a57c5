#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The prompt for the password of a protected return. It has no Cancel: OK or leaving the box
// ends it. The installation's master word (setting MasterPasswort of the machine, in hash form)
// opens every protected return, typed into the box or as the keys pressed meanwhile.
namespace shell {

class PasswordBox;

class Password final : public QDialog {
  Q_OBJECT

 public:
  explicit Password(QWidget* parent = nullptr);

  // With Coded, strPassword is a stored form, else the plain password. True when the typed
  // text opens the return; a match against the old masked form replaces strPassword with the
  // hash form, which the caller stores.
  bool CheckPassword(QString& strPassword, bool Coded);

  QLabel& lblPasswort() const { return *label_; }
  PasswordBox& txtPasswort() const { return *box_; }
  core::SkinnedButton& btnOK() const { return *ok_; }
  const QString& keySequence() const { return keys_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void evaluate();

  core::BackgroundPanel* background_;
  QLabel* label_;
  PasswordBox* box_;
  core::SkinnedButton* ok_;
  QString stored_;
  bool coded_ = true;
  QString keys_;
  QString typed_;
  bool result_ = false;
  bool masked_ = false;
  bool viaCheckPassword_ = false;
  bool closing_ = false;
};

// The master word's stored form from the machine's settings; "" when none is set or the value
// is not in hash form.
QString MasterPasswort();

}  // namespace shell
