#pragma once

#include "canton/common/HelperDialog.h"

class QLabel;
class QLineEdit;

// The business-year days dialog of a return's rate-determining profit: the profit or loss of
// page B (VR1), the days of the business year (hidden value 150 of the page, 360 for none) and
// the profit converted to a year of 360 days, which goes over while the automatic hand-over is
// on. OK stores the switch at TaxForm.SelVD and, while it is on, the days and (where the target
// writes it) the converted profit in the served field.
namespace canton {

// Which arrays the dialog serves, the field it fills and where its profit comes from.
struct BusinessYearDaysTarget {
  bool mainReturn = true;  // the main return's arrays; false: those of the open page
  int field = 14;          // the VN index on the open page's letter
  int profit = 1;          // the VR index of page B the profit is read from
  bool profitTyped = true;  // the user may type over the profit
  // Fixed captions (window, profit, days, converted profit, total) in place of the language
  // file's texts; all null: the texts of the language file.
  const char* captions[5] = {};
  // Whether OK writes the total into the served field; otherwise the return's calculation never
  // reads it and the dialog stores only the switch and the days.
  bool writesTotal = true;
};
// The main return's B.VN14, and the associations' return's B.VN16 on the open page.
inline constexpr BusinessYearDaysTarget kZiffer14{true, 14};
inline constexpr BusinessYearDaysTarget kVereinZiffer14{false, 16};
// The main return's B.VN49 from the profit B.VR8 over the working days of the business year;
// the dialog shows the converted profit and leaves the field as typed.
inline constexpr BusinessYearDaysTarget kWorkingDays49{
    true, 49, 8, false,
    {"Satzbestimmender Reingewinn bzw. Verlust", "Reingewinn", "Anzahl Werktage",
     "Satzbestimmender Reingewinn bzw. Verlust", "Total zu übertragen"},
    false};

class DLGGJVN014_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN014_1(const BusinessYearDaysTarget& target = kZiffer14, QWidget* parent = nullptr);

  // The converted profit from the profit and the days (360 for none or 0), and the total to
  // hand over while the switch is on.
  void Ueb_Kalk() override;

  // 0 the profit or loss, 3 the converted profit.
  QLineEdit& SE(int index) const;
  QLineEdit& SE150() const { return *days_; }
  QLineEdit& SETotal(int index) const;
  QLabel& Label2(int index) const;

 private:
  void storeInputs() override;

  BusinessYearDaysTarget target_;
  QLineEdit* profit_;
  QLineEdit* days_;
  QLineEdit* converted_;
  QLineEdit* total_;
  QLabel* profitLabel_;
  QLabel* convertedLabel_;
  QLabel* daysLabel_;
  QLabel* totalLabel_;
};

}  // namespace canton
