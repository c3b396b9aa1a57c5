#pragma once

#include "canton/common/HelperDialog.h"
#include "canton/common/ProfitEquityDialogs.h"

class QLineEdit;

// The helper dialogs of the Glarus main return's taxable profit (GHB.N049 with GHB.N052), its
// rate-determining profit (GHB.N050) and its taxable equity (GHC.N011). Each reads the main
// return's page of the open page window and its switch at TaxForm.SelVD; OK stores the switch
// and, while it is on, the sources, separate values or days in that page's hidden values, and
// recomputes: the main return's calculation then fills the field. Nothing else is written.
namespace canton::gl {

// "Steuerbarer Reingewinn bzw. Verlust": the cantonal (left, GHB.R003) and the federal (right,
// GHB.R010) profit after the loss offset, or separate statements (D153, D154), each column
// with its source (D150, D151), each heading naming the tax of its column.
class DLGGJVN049_1 final : public DLGGJVN046_1 {
 public:
  explicit DLGGJVN049_1(QWidget* parent = nullptr);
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
class DLGGJVN011_2 final : public DLGGJVN045_2 {
 public:
  explicit DLGGJVN011_2(QWidget* parent = nullptr);
};

}  // namespace canton::gl
