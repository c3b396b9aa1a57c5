#pragma once

#include <QDialog>

#include <cstdint>

class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The list of all accounts (intTyp 1) or all groups (intTyp 0) of the user database. Accounts
// are edited in their properties dialog, groups in place; deleting removes the memberships
// of the account or group with it.
namespace shell {

class frmGruppen final : public QDialog {
  Q_OBJECT

 public:
  explicit frmGruppen(QWidget* parent = nullptr);

  std::int16_t intTyp = 1;

  // Builds and fills the list for intTyp and shows the window modally.
  void Show();
  // Builds and fills the list without showing it.
  void Form_Load();

  QTableWidget& grdListe() const { return *grid_; }
  core::SkinnedButton& btnNeu() const { return *neu_; }
  core::SkinnedButton& btnLoeschen() const { return *loeschen_; }
  // "btnBearbeiten" for accounts, "btnSpeichern" for groups.
  core::SkinnedButton& btnBearbeiten() const { return *bearbeiten_; }
  core::SkinnedButton& btnSchliessen() const { return *schliessen_; }

  // The Id of a list row, 0 for none.
  int rowId(int row) const;
  void Neu_Click();
  void Loeschen_Click();
  void Bearbeiten_Click();

 private:
  void buildGrid();
  void fill();
  void selectRow(int row);
  void editAccount(int id);
  void saveGroups();
  bool deleteAccount(int id);
  bool deleteGroup(int id);

  core::BackgroundPanel* background_;
  QTableWidget* grid_;
  core::SkinnedButton* neu_;
  core::SkinnedButton* loeschen_;
  core::SkinnedButton* bearbeiten_;
  core::SkinnedButton* schliessen_;
};

// The commands BENUTZER and BENUTZERGRUPPEN.
void ShowBenutzer();
void ShowBenutzergruppen();
// The command SPERREN: the lock switched, then menus and forms rebuilt.
void SwitchSperre();

}  // namespace shell
