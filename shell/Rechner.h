#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class SkinnedButton;
}

namespace shell {

// The leading number of a text: "." as decimal mark, reading stops at the first character that
// cannot continue the number; 0 without one ("7." reads 7, "-" reads 0).
double leadingNumber(const QString& text);
// A number as the calculator shows it: up to 15 significant digits, no trailing zeros.
QString numberText(double value);
// The number rounded to cents half away from zero from its 15-digit decimal text, "0.00".
QString centsText(double value);

// The pocket calculator's state and keys.
class RechnerState {
 public:
  // Called with the message for a division by zero.
  std::function<void(const QString&)> warn;

  void digit(int d);
  void decimalPoint();
  void clear();        // "C"
  void clearEntry();   // " CE"
  void op(const QString& o);  // "+", "-", "X", "/", "="
  void percent();

  const QString& display() const { return display_; }
  double first() const { return first_; }
  const QString& lastInput() const { return last_; }

 private:
  double first_ = 0;
  double second_ = 0;
  bool decimal_ = false;
  int count_ = 0;
  QString last_ = QStringLiteral("NONE");
  QString pending_ = QStringLiteral(" ");
  QString display_;
};

// One currency of the client database's table for the year before the tax year.
struct RateRow {
  QString code;
  float rate = 1;
  float average = 1;
  float unit = 1;
};
// CHF first, then EUR and USD, then the others by code, of the year before the tax year or,
// when it has none, the year before that.
QList<RateRow> FillRateList();
// The franc value of one unit of the currency in the mode.
double unitRate(const RateRow& row, bool closingRate);

// The calculator window "Rechner" with the currency conversion.
class Rechner final : public QDialog {
  Q_OBJECT

 public:
  explicit Rechner(QWidget* parent = nullptr);

  // The caller's mark: "Assistent" when opened from a schedule window.
  void setTag(const QString& tag) { tag_ = tag; }

  void Form_Load();
  // 1 "Speichern", 0 "Abbrechen".
  void cmdOkEnd_Click(int index);

  RechnerState& state() { return state_; }
  QLabel& ReadOut() const { return *readOut_; }
  QLabel& Ergebnis() const { return *result_; }
  QComboBox& cmbo() const { return *cmbo_; }
  QRadioButton& Option1(int index) const { return *modes_.at(static_cast<std::size_t>(index)); }
  core::SkinnedButton& cmdOkEnd(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  QPushButton& equalsButton() const { return *equals_; }
  // Runs one key of the window (the digit, operator and edit keys).
  void press(const QString& key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void updateConversion();
  void storeSettings();

  RechnerState state_;
  QList<RateRow> rates_;
  QLabel* readOut_ = nullptr;
  QLabel* result_ = nullptr;
  QComboBox* cmbo_ = nullptr;
  std::array<QRadioButton*, 2> modes_{};
  std::array<core::SkinnedButton*, 2> buttons_{};
  QPushButton* equals_ = nullptr;
  QString tag_;
  bool stored_ = false;
};

}  // namespace shell
