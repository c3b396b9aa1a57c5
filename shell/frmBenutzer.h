#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The properties of one account: login, full name, description, password, the four flags,
// the main group and the further memberships. Apply stores everything in one transaction;
// closing a new account that was never applied removes it again.
namespace shell {

class PasswordBox;

class frmBenutzer final : public QDialog {
  Q_OBJECT

 public:
  explicit frmBenutzer(QWidget* parent = nullptr);

  std::int32_t intUserId = 0;
  // The content of the password box when the dialog opened.
  QString strPass;

  // Reads the account intUserId and shows the dialog modally.
  void Show();

  QLineEdit& txtLogin() const { return *login_; }
  QLineEdit& txtVollName() const { return *vollName_; }
  QLineEdit& txtBeschreibung() const { return *beschreibung_; }
  PasswordBox& txtPasswort() const { return *passwort_; }
  QLineEdit& txtLoginDatum() const { return *loginDatum_; }
  QComboBox& cmbGruppe() const { return *gruppe_; }
  QCheckBox& Check(int number) const { return *checks_.at(static_cast<std::size_t>(number - 1)); }
  QTableWidget& grdGruppen() const { return *grid_; }
  core::SkinnedButton& btnUebernehmen() const { return *apply_; }
  core::SkinnedButton& btnAbbrechen() const { return *cancel_; }

  // Ticks or unticks the membership of a group (by its Id).
  void setMitglied(int gruppe, bool member);
  bool isMitglied(int gruppe) const;
  // Leaving the password box.
  void txtPasswort_LostFocus();

 protected:
  void done(int result) override;

 private:
  void fillGroups();
  void readAccount();
  bool apply();

  core::BackgroundPanel* background_;
  QLineEdit* login_;
  QComboBox* gruppe_;
  QLineEdit* vollName_;
  QLineEdit* beschreibung_;
  PasswordBox* passwort_;
  QLineEdit* loginDatum_;
  std::array<QCheckBox*, 4> checks_{};
  QTableWidget* grid_;
  core::SkinnedButton* apply_;
  core::SkinnedButton* cancel_;
  bool asking_ = false;
};

}  // namespace shell
