#pragma once

#include "canton/common/HelperDialog.h"

#include <array>

class QLineEdit;

// The business-years dialog of the main return's taxable profit: from the taxable profits of
// the canton and the federal column and the days of a short or long business year it computes
// the rate-determining profits, which go over into the return while the hand-over is on.
namespace canton::sh {

class DLGGJVN052_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN052_1(QWidget* parent = nullptr);

  // The rate-determining profits from the taxable ones and the days (360 for none), and the
  // totals to hand over while the switch is on.
  void Ueb_Kalk() override;

  // 0 and 1 the taxable profits, 2 and 3 the rate-determining ones (canton, federal).
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SE152() const { return *days_; }
  QLineEdit& SETotal(int index) const { return *totals_.at(static_cast<std::size_t>(index)); }

 private:
  void storeInputs() override;

  std::array<QLineEdit*, 4> se_{};
  QLineEdit* days_;
  std::array<QLineEdit*, 2> totals_{};
};

}  // namespace canton::sh
