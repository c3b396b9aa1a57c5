#pragma once

#include "canton/common/HelperDialog.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;

// The two helper dialogs of the main return's profit and capital fields: the profit on 360 days
// (and the taxable capital), and the source of the taxable profit of both columns. Both read the
// main return's page of the open page window and its switch at TaxForm.SelVD; OK stores them in
// that page's hidden values and recomputes.
namespace canton::ne {

class NeHelperDialogs {
 public:
  virtual ~NeHelperDialogs() = default;
  virtual void ShowDLGGJVR003_1();
  virtual void ShowDLGGJVR004_1();
};

// "Chiffre 7: Bénéfice imposable ou perte": per column the profit of Chiffre 6 (VN B20, VN B43)
// or a separate statement (VD B153, VD B154), the sources in VD B150 and VD B151.
class DLGGJVR004_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVR004_1(QWidget* parent = nullptr);
  void Ueb_Kalk() override;
  // 0 and 2 the separate statements, 1 and 3 the profits of Chiffre 6, canton column first.
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal(int index) const { return *totals_.at(static_cast<std::size_t>(index)); }
  QComboBox& SSDBCombo2() const { return *sources_[0]; }
  QComboBox& SSDBCombo3() const { return *sources_[1]; }

 private:
  void storeInputs() override;

  std::array<QLineEdit*, 4> se_{};
  std::array<QLineEdit*, 2> totals_{};
  std::array<QComboBox*, 2> sources_{};
  std::array<int, 2> basis_{};  // 1 the profit of Chiffre 6, 0 the separate statement
};

// "Bénéfice net" on page B (VN B20) or "Capital et réserves" on page C (VR C3): the amount, the
// days of the business year (VD B6, written at once) and the amount on 360 days.
class DLGGJVR003_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVR003_1(QWidget* parent = nullptr);
  void Ueb_Kalk() override;
  // 0 the amount, 1 the days, 2 the amount on 360 days.
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal(int) const { return *total_; }
  QGroupBox& SSFrame2() const { return *frame_; }

 private:
  std::array<QLineEdit*, 3> se_{};
  QLineEdit* total_;
  QGroupBox* frame_;
};

}  // namespace canton::ne
