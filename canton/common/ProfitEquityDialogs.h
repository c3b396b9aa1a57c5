#pragma once

#include "canton/common/HelperDialog.h"

#include <QString>

#include <array>

class QComboBox;
class QLineEdit;

// The helper dialogs of the main return's profit from the intercantonal allocation, its
// business years and its taxable equity, each with the captions of its build: each takes its
// values from the main return's page of the open page window, shows what goes over while its
// hand-over is on, and on OK stores the switch, the sources and the separate values in that
// page's hidden values and recomputes.
namespace canton {

// The total of one column: while the hand-over is on (1) the computed value when the column's
// source is it (1), else the separate value; "" while off.
QString OneColumnTotal(int uebergabe, int source, const QString& computed, const QString& separate);

// What OK does with the dialog's totals besides storing the switch, the sources and the separate
// values: write them into the served field, or leave the field to the main return's calculation,
// which fills it from what the dialog stored.
enum class TotalsOnOk { WriteField, LeaveToCalculation };

// What switching the hand-over off does to a two-column dialog's totals: empty both, or empty
// the first and keep what the second showed.
enum class TotalsWhileOff { BothEmpty, SecondKept };

// The cells of the main return's page a two-column dialog reads: the computed value of each
// column (VR) and the hidden values of its source and separate value, left column first.
struct TwoColumnCells {
  std::array<int, 2> computed{6, 7};
  std::array<int, 2> source{150, 151};
  std::array<int, 2> separate{153, 154};
};

// The title of a two-column dialog and the heading over each of its columns.
struct TwoColumnCaptions {
  const char* title = "Wert aus Interkantonale Steuerausscheidung";
  std::array<const char*, 2> headings{"Bundessteuer", "Staatssteuer"};
};

// "Steuerbares Eigenkapital": the total equity (C.VR6) or a separate statement (C.VD153), the
// source in C.VD150; OK writes the total into the field's numeric value unless the calculation
// fills it.
class DLGGJVN045_2 : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN045_2(QWidget* parent = nullptr, TotalsOnOk totals = TotalsOnOk::WriteField);
  void Ueb_Kalk() override;
  // 0 the separate value, 1 the total equity.
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal(int) const { return *total_; }
  QComboBox& SSDBCombo2() const { return *source_; }
  int mintQuelle() const { return quelle_; }

 private:
  void storeInputs() override;

  std::array<QLineEdit*, 2> se_{};
  TotalsOnOk totalsOnOk_;
  QLineEdit* total_;
  QComboBox* source_;
  int quelle_ = 0;
};

// "Wert aus Interkantonale Steuerausscheidung": the federal and the cantonal net profit after
// the loss offset or separate statements, each column with its source; OK writes the two totals
// into the field's numeric value and the next one, unless the calculation fills them.
class DLGGJVN046_1 : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN046_1(QWidget* parent = nullptr, const TwoColumnCells& cells = {},
                        const TwoColumnCaptions& captions = {}, TotalsOnOk totals = TotalsOnOk::WriteField,
                        TotalsWhileOff whileOff = TotalsWhileOff::BothEmpty);
  void Ueb_Kalk() override;
  // 0 and 2 the separate values, 1 and 3 the computed ones, left column first.
  QLineEdit& SE(int index) const { return *se_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal(int index) const { return *totals_.at(static_cast<std::size_t>(index)); }
  QComboBox& SSDBCombo2() const { return *sources_[0]; }
  QComboBox& SSDBCombo3() const { return *sources_[1]; }

 private:
  void storeInputs() override;

  TwoColumnCells cells_;
  TotalsOnOk totalsOnOk_;
  TotalsWhileOff whileOff_;
  std::array<QLineEdit*, 4> se_{};
  std::array<QLineEdit*, 2> totals_{};
  std::array<QComboBox*, 2> sources_{};
  std::array<int, 2> quellen_{};
};

// "Geschäftsjahre": the cantonal taxable profit (B.VN47) scaled to a year of 360 days by the days
// of the business year (B.VD152); OK writes the total into B.VN49 and the days into B.VD152.
class DLGGJVN049_1 final : public HelperDialog {
  Q_OBJECT

 public:
  explicit DLGGJVN049_1(QWidget* parent = nullptr, const QString& caption = QStringLiteral("Geschäftsjahre"));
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

}  // namespace canton
