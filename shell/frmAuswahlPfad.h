#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The choice of the data folder (mode 1: the local one or the server's) or of the language
// (mode 2: German or French), by gAuswahlModus. OK takes the choice; closing the window
// otherwise leaves everything as it was.
namespace shell {

class frmAuswahlPfad final : public QDialog {
  Q_OBJECT

 public:
  // Lays the window out for the mode of gAuswahlModus; the first option is chosen.
  explicit frmAuswahlPfad(QWidget* parent = nullptr);

  QLabel& Label1() const { return *label_; }
  QGroupBox& Frame1() const { return *frame_; }
  QRadioButton& Option1(int index) const { return *options_.at(static_cast<std::size_t>(index)); }
  core::SkinnedButton& cmdOK() const { return *ok_; }

 private:
  void cmdOK_Click();
  void takeLocalFolder();
  void takeServerFolder();

  core::BackgroundPanel* background_;
  QLabel* label_;
  QGroupBox* frame_;
  std::array<QRadioButton*, 2> options_{};
  core::SkinnedButton* ok_;
};

// Shows the dialog modally in the mode of gAuswahlModus.
void ShowAuswahlPfad();

}  // namespace shell
