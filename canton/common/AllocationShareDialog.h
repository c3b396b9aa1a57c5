#pragma once

#include "canton/common/HelperDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The allocation-share dialog of a main return's profit or capital field: the company's own
// value (base) beside its share by the intercantonal allocation's first sheet E20, and which of
// the two goes over while the automatic hand-over is on. It serves the field of the open page
// at TaxForm.SelVD on the main return's arrays: for link index 13 the profit (page B) or the
// capital (page C) with the share of E20's item 27 or 28; for another index the page's VR3
// without a share. OK stores the switch, the value and the source (hidden value 151 for index
// 13, else 152).
namespace canton {

class DLGGJVN013_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN013_1(QWidget* parent = nullptr);

  // The total from the base or the share, by the source, while the switch is on.
  void Ueb_Kalk() override;
  // The source combo's choice: "Steuerausscheidung" the share (0), "Reingewinn" the base (1),
  // any other text leaves it; then the total is recomputed.
  void chooseSource(const QString& text);

  // 1 the company's own value, 0 the allocation share.
  int source() const { return source_; }
  // 0 the share, 1 the base.
  QLineEdit& SE(int index) const;
  QLineEdit& SETotal(int index) const;
  QComboBox& SSDBCombo2() const { return *sources_; }
  QLabel& Label2(int index) const;

 private:
  void storeInputs() override;
  // 3 opens the allocation's first sheet and closes.
  void otherButton(int index) override;

  int source_ = 1;
  QComboBox* sources_;
  QLineEdit* share_;
  QLineEdit* base_;
  QLineEdit* total_;
  QLabel* baseLabel_;
  QLabel* shareLabel_;
  QLabel* totalLabel_;
};

}  // namespace canton
