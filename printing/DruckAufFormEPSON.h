#pragma once

#include "printing/DruckAufFormEPSONModel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace printing {

class OriginalFormsControls;
class PrintGridHeader;

// "Ausdruck auf Original-Formular (A3 Duplex)": the pages are marked in the list and one run
// prints them onto the originals in the A3 duplex printer. While a run is under way the close
// button and the close box ask it to stop; the dialog closes once it has.
class DruckAufFormEPSON final : public QDialog {
  Q_OBJECT

 public:
  explicit DruckAufFormEPSON(QWidget* parent = nullptr);
  ~DruckAufFormEPSON() override;

  DruckAufFormEPSONModel& model() { return model_; }
  QTableView& Grd() const { return *grid_; }
  core::SkinnedButton& Command1(int index) const { return *command1_.at(static_cast<std::size_t>(index)); }
  core::SkinnedButton& Command3(int index) const { return *command3_.at(static_cast<std::size_t>(index)); }
  QCheckBox& chkHP() const { return *turn180_; }
  OriginalFormsControls& controls() const { return *controls_; }

  void Command1_Click(int index);
  void Grd_Click(int row, int column);
  void reject() override;

 private:
  void buildControls();
  void SetPrintingState(bool enabled);

  DruckAufFormEPSONModel model_;
  core::BackgroundPanel* background_ = nullptr;
  QTableView* grid_ = nullptr;
  PrintGridHeader* header_ = nullptr;
  OriginalFormsControls* controls_ = nullptr;
  QWidget* marking_ = nullptr;
  QCheckBox* turn180_ = nullptr;
  std::array<core::SkinnedButton*, 3> command1_{};
  std::array<core::SkinnedButton*, 5> command3_{};
  bool closeAfterRun_ = false;
  bool unloaded_ = false;
};

// Registers "DruckAufFormEPSON" with the print dialogs.
void RegisterDruckAufFormEPSON();

}  // namespace printing
