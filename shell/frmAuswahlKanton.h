#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The dialog that starts a new client ("New"), a further return of the open return's client
// ("Only") or a duplicate of the open return ("Copy"), the mode the browser left in
// gStammdatenModus: canton, return type, in user mode the user group, in mode "Only" the
// kind of return. "Weiter" prepares the return in memory and opens the master data.
namespace shell {

class frmAuswahlKanton final : public QDialog {
  Q_OBJECT
 public:
  explicit frmAuswahlKanton(QWidget* parent = nullptr);
  ~frmAuswahlKanton() override;

  QComboBox& cmbKanton() const { return *kanton_; }
  QComboBox& cmbTyp() const { return *typ_; }
  QComboBox& cmbGruppe() const { return *gruppe_; }
  QLabel& lblGruppe() const { return *gruppeLabel_; }
  QLabel& lblPrompt() const { return *prompt_; }
  QRadioButton& optAuswahl(int index) const { return *options_.at(index); }
  QCheckBox& chkGrossUp() const { return *grossUp_; }
  core::SkinnedButton& btnWeiter() const { return *weiter_; }
  core::SkinnedButton& btnAbbrechen() const { return *abbrechen_; }

  // The chosen canton code and return type id.
  QString chosenKanton() const;
  std::int32_t chosenSteTypID() const;

  void Weiter_Click();
  void Abbrechen_Click();
  // Prepares the new return from the choices and opens the master data.
  void NeuerKunde();

  // Chooses the canton (as a choice in its list does) and lists its return types.
  void chooseKanton(const QString& kanton);

  static frmAuswahlKanton* loaded();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillKantonList();
  void FillReturnTypes();
  void FillUserGroups();
  void chooseType(std::int32_t steTypId);
  void layoutControls();

  core::BackgroundPanel* background_;
  QLabel* kantonLabel_;
  QComboBox* kanton_;
  QLabel* typLabel_;
  QComboBox* typ_;
  QLabel* gruppeLabel_;
  QComboBox* gruppe_;
  QLabel* prompt_;
  std::array<QRadioButton*, 3> options_{};
  QCheckBox* grossUp_;
  core::SkinnedButton* weiter_;
  core::SkinnedButton* abbrechen_;
  QString mode_;
  bool activated_ = false;
};

}  // namespace shell
