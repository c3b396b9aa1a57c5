#pragma once

#include "clients/FormAdministration.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QRadioButton;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace clients {

// "Formularverwaltung": the stored forms of the open return with their states; "btnLoeschen"
// empties the ticked ones without asking and rebuilds the list.
class frmDeleteForm final : public QDialog {
  Q_OBJECT
 public:
  explicit frmDeleteForm(QWidget* parent = nullptr);

  QTableWidget& Grid1() const { return *grid_; }
  core::SkinnedButton& Command1(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  void Command1_Click(int index);

 private:
  void SetupFormGrid();
  void showRows(const std::vector<FormListRow>& rows);
  std::vector<FormListRow> shownRows() const;

  core::BackgroundPanel* background_;
  QTableWidget* grid_;
  std::array<core::SkinnedButton*, 2> buttons_{};
  std::vector<FormListRow> rows_;
};

// "Feldeigenschaft": the linked field of the open page takes its value from its link again
// (option 0, link state "1") or keeps the user's own value (option 1, link state "0").
class frmOverwrite final : public QDialog {
  Q_OBJECT
 public:
  explicit frmOverwrite(QWidget* parent = nullptr);

  QWidget& SSOption1(int index) const;
  void choose(int option);
  // "btnWeiter" (0) stores the choice, "btnAbbrechen" (1) closes without a change.
  void cmdOkEnd_Click(int index);
  void RemoteLoad(const QString& text);
  const QString& remoteText() const { return remoteText_; }

 private:
  core::BackgroundPanel* background_;
  std::array<QRadioButton*, 2> options_{};
  std::array<QLabel*, 2> pictures_{};
  std::array<core::SkinnedButton*, 2> buttons_{};
  QString remoteText_;
};

}  // namespace clients
