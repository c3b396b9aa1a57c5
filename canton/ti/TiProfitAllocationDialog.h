#pragma once

#include "canton/common/HelperDialog.h"

#include <array>

class QLineEdit;

// The profit allocation of Modulo A's and Modulo B's field N038 of page C: the net profit of
// page B and the carry-over of the previous business year, whose sum is shown while the
// automatic carry-over is on. The switch lies in the field's hidden value (Modulo A's on the
// main return); the carry-over in hidden value 0 of page C, which no rule reads, links or
// presets (hidden value 2 there is the link flag of the capital's N009).
namespace canton::ti {

class DLGGJVN038_2 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN038_2(QWidget* parent = nullptr);

  // The sum of the carry-over and the net profit while the switch is on, else empty.
  void Ueb_Kalk() override;

  // 0 the carry-over (input), 1 the net profit.
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal() const { return *total_; }

 private:
  void storeInputs() override;

  std::array<QLineEdit*, 2> se_{};
  QLineEdit* total_;
  // A carry-over an older return kept in the link flag of N009, moved at OK.
  bool carriedInFlag_ = false;
};

}  // namespace canton::ti
