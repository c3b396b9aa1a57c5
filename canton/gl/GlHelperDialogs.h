#pragma once

#include "canton/common/HelperDialog.h"

#include <array>

class QComboBox;
class QLineEdit;

// The helper dialogs of the Glarus main return's taxable profit (GHB.N049 with GHB.N052), its
// rate-determining profit (GHB.N050) and its taxable equity (GHC.N011). Each reads the main
// return's page of the open page window and its switch at TaxForm.SelVD; OK stores the switch
// and, while it is on, the sources, separate values or days in that page's hidden values, and
// recomputes: the main return's calculation then fills the field. Nothing else is written.
namespace canton::gl {

// "Steuerbarer Reingewinn bzw. Verlust": the cantonal (left, GHB.R003) and the federal (right,
// GHB.R010) profit after the loss offset, or separate statements (D153, D154), each column
// with its source (D150, D151).
class DLGGJVN049_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN049_1(QWidget* parent = nullptr);
  // Both totals while the hand-over is on, else none.
  void Ueb_Kalk() override;
  // 0 and 2 the separate values, 1 and 3 the computed ones (cantonal, federal).
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal(int index) const { return *totals_.at(static_cast<std::size_t>(index)); }
  QComboBox& SSDBCombo2() const { return *sources_[0]; }
  QComboBox& SSDBCombo3() const { return *sources_[1]; }

 private:
  void storeInputs() override;

  std::array<QLineEdit*, 4> se_{};
  std::array<QLineEdit*, 2> totals_{};
  std::array<QComboBox*, 2> sources_{};
  std::array<int, 2> quellen_{};
};

// "Satzbestimmender Reingewinn bzw. Verlust": the taxable profit (GHB.N049) scaled to a year of
// 360 days by the days of the business year (GHB.D152, 360 for none or 0).
class DLGGJVN050_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN050_1(QWidget* parent = nullptr);
  void Ueb_Kalk() override;
  // 0 the taxable profit, 3 the rate-determining profit.
  QLineEdit& SE(int index) const;
  QLineEdit& SE152() const { return *days_; }
  QLineEdit& SETotal(int) const { return *total_; }

 private:
  void storeInputs() override;

  QLineEdit* profit_;
  QLineEdit* days_;
  QLineEdit* rateSetting_;
  QLineEdit* total_;
};

// "Steuerbares Eigenkapital": the total equity (GHC.R006) or a separate statement (GHC.D153),
// the source in GHC.D150.
class DLGGJVN011_2 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN011_2(QWidget* parent = nullptr);
  void Ueb_Kalk() override;
  // 0 the separate value, 1 the total equity.
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal(int) const { return *total_; }
  QComboBox& SSDBCombo2() const { return *source_; }

 private:
  void storeInputs() override;

  std::array<QLineEdit*, 2> se_{};
  QLineEdit* total_;
  QComboBox* source_;
  int quelle_ = 0;
};

}  // namespace canton::gl
