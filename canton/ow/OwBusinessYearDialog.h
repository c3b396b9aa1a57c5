#pragma once

#include "canton/common/HelperDialog.h"

class QLineEdit;

// The business-years dialog of the main return's field 23 on page 2: the taxable profit or
// loss, the days of the business year and the profit scaled to 360 days, which sets the rate;
// the switch says whether that result is handed over automatically. OK stores the switch and,
// while it is on, the days in the main return's hidden values and recomputes the open form;
// the dialog writes no amount into the form.
namespace canton::ow {

class DLGGJVN023_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN023_1(QWidget* parent = nullptr);

  // The rate-setting amount from the profit and the days (360 for none), and the total to hand
  // over while the switch is on.
  void Ueb_Kalk() override;

  // 0 the taxable profit or loss, 3 the rate-setting amount.
  QLineEdit& SE(int index) const;
  QLineEdit& SE152() const { return *days_; }
  QLineEdit& SETotal(int index) const;

 private:
  void storeInputs() override;

  QLineEdit* profit_;
  QLineEdit* days_;
  QLineEdit* rateSetting_;
  QLineEdit* total_;
};

}  // namespace canton::ow
