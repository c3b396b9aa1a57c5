#pragma once

#include "printing/DruckMitFormRun.h"
#include "printing/PrintDialogModel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace printing {

class PrintGridHeader;

// "Druck PC_Steuerformular": the pages of the open return as full form drawings on plain
// paper, or in PDF mode into one PDF file. The page grid lists every printable form with its
// state and one box per page, the schedule grid the schedules for supplementary sheets; the
// options are kept per user, print and PDF mode apart. The close button, the close box and
// Escape all close through reject(), which is refused while a run is under way.
class DruckMitForm final : public QDialog {
  Q_OBJECT

 public:
  explicit DruckMitForm(QWidget* parent = nullptr);
  ~DruckMitForm() override;

  DruckMitFormModel& model() { return model_; }
  QTableView& Grd() const { return *grid_; }
  QTableView& grdAuf() const { return *schedules_; }
  core::SkinnedButton& Command1(int index) const { return *command1_.at(static_cast<std::size_t>(index)); }
  core::SkinnedButton& Command3(int index) const { return *command3_.at(static_cast<std::size_t>(index)); }
  QRadioButton& Option0(int index) const { return *option0_.at(static_cast<std::size_t>(index)); }
  QRadioButton& Option1(int index) const { return *option1_.at(static_cast<std::size_t>(index)); }
  QRadioButton& Option2(int index) const { return *option2_.at(static_cast<std::size_t>(index)); }
  QRadioButton& optSprache(int index) const { return *language_.at(static_cast<std::size_t>(index)); }
  QCheckBox& chkFarbig() const { return *colour_; }
  QCheckBox& chkWatermarkCOPY() const { return *watermark_; }
  QCheckBox& chkHP() const { return *turn180_; }
  QCheckBox& chkA3A4() const { return *printerChange_; }
  QCheckBox& chkLeer() const { return *leaveEmpty_; }
  QCheckBox& Check1() const { return *fieldEmpty_; }
  QCheckBox& chkPDF() const { return *pdfShow_; }
  QCheckBox& chkPDFFile() const { return *pdfFile_; }
  QCheckBox& chkPdfPrint() const { return *pdfPrint_; }
  QCheckBox& chkGrossUp() const { return *grossUp_; }
  QLineEdit& Text1(int index) const { return *texts_.at(static_cast<std::size_t>(index)); }
  QGroupBox& SSFrame1() const { return *pdfFrame_; }

  void Command1_Click(int index);
  void Command3_Click(int index);
  void Grd_Click(int row, int column);

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void setCaptions();
  void placeButtons();
  void showModel();
  DruckMitFormView runView();
  void SetPrintingState(bool printing);

  DruckMitFormModel model_;
  core::BackgroundPanel* background_ = nullptr;
  QTableView* grid_ = nullptr;
  PrintGridHeader* header_ = nullptr;
  QTableView* schedules_ = nullptr;
  QWidget* buttonBar_ = nullptr;
  std::array<core::SkinnedButton*, 3> command1_{};
  std::array<core::SkinnedButton*, 5> command3_{};
  std::array<QRadioButton*, 2> option0_{};
  std::array<QRadioButton*, 2> option1_{};
  std::array<QRadioButton*, 3> option2_{};
  std::array<QRadioButton*, 2> language_{};
  std::array<QLineEdit*, 2> texts_{};
  std::array<QLabel*, 2> labels_{};
  QGroupBox* frame0_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QGroupBox* frame4_ = nullptr;
  QGroupBox* frame5_ = nullptr;
  QGroupBox* frame6_ = nullptr;
  QGroupBox* pdfFrame_ = nullptr;
  QCheckBox* colour_ = nullptr;
  QCheckBox* watermark_ = nullptr;
  QCheckBox* turn180_ = nullptr;
  QCheckBox* printerChange_ = nullptr;
  QCheckBox* leaveEmpty_ = nullptr;
  QCheckBox* fieldEmpty_ = nullptr;
  QCheckBox* pdfShow_ = nullptr;
  QCheckBox* pdfFile_ = nullptr;
  QCheckBox* pdfPrint_ = nullptr;
  QCheckBox* grossUp_ = nullptr;
  bool showing_ = false;
};

// Registers "DruckMitForm" with the print dialogs.
void RegisterDruckMitForm();

}  // namespace printing
