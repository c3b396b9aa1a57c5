#pragma once

#include "printing/DruckaufFormModel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace printing {

class OriginalFormsControls;
class PrintGridHeader;

// "Ausdruck auf Original-Formular": the forms of the open return that have an original, one
// button per page of the current form; a button prints that page's values alone onto the
// original and shows the OK picture. The close button and the close box write the states and
// options back.
class DruckaufForm final : public QDialog {
  Q_OBJECT

 public:
  explicit DruckaufForm(QWidget* parent = nullptr);
  ~DruckaufForm() override;

  DruckaufFormModel& model() { return model_; }
  QTableView& Grd() const { return *grid_; }
  QToolButton& Command3(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
  core::SkinnedButton& Command2() const { return *done_; }
  core::SkinnedButton& cmdDruck() const { return *settings_; }
  core::SkinnedButton& Command1() const { return *close_; }
  QRadioButton& optAbfrage(int index) const { return *ask_.at(static_cast<std::size_t>(index)); }
  QRadioButton& optUnterDr(int index) const { return *address_.at(static_cast<std::size_t>(index)); }
  QRadioButton& optSprache(int index) const { return *language_.at(static_cast<std::size_t>(index)); }
  QCheckBox& SSCheck1() const { return *schedules_; }
  QCheckBox& chkLeer() const { return *leaveEmpty_; }
  QCheckBox& Check1() const { return *fieldEmpty_; }
  QLineEdit& Text1(int index) const { return *texts_.at(static_cast<std::size_t>(index)); }

  void Command3_Click(int index);
  void reject() override;

 private:
  void buildControls();
  void showModel();
  void showButtons();

  DruckaufFormModel model_;
  core::BackgroundPanel* background_ = nullptr;
  QTableView* grid_ = nullptr;
  PrintGridHeader* header_ = nullptr;
  std::array<QToolButton*, 4> pages_{};
  std::array<QRadioButton*, 2> ask_{};
  std::array<QRadioButton*, 2> address_{};
  std::array<QRadioButton*, 2> language_{};
  std::array<QLineEdit*, 2> texts_{};
  OriginalFormsControls* controls_ = nullptr;
  QGroupBox* languageFrame_ = nullptr;
  QCheckBox* schedules_ = nullptr;
  QCheckBox* leaveEmpty_ = nullptr;
  QCheckBox* fieldEmpty_ = nullptr;
  core::SkinnedButton* done_ = nullptr;
  core::SkinnedButton* settings_ = nullptr;
  core::SkinnedButton* close_ = nullptr;
};

// Registers "DruckaufForm" with the print dialogs.
void RegisterDruckaufForm();

}  // namespace printing
