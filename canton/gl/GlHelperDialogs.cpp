/*
 * Builds the helper dialogs behind the main return's taxable profit, rate-determining profit and
 * taxable equity. Two of them just configure a shared base dialog with field indices and modes;
 * the business-year dialog lays out its own fields, loads them from the open page and previews the
 * scaled profit on each edit. What they store in the hidden values is read again by the main
 * return's calculation, so the indices on both sides must agree.
 */
#include "canton/gl/GlHelperDialogs.h"

#include "canton/common/ProratedProfit.h"
#include "core/BackgroundPanel.h"
#include "core/ValueStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace canton::gl {
namespace {

// The switch lives in the field's hidden value alone; the link colours follow it on the main
// return's arrays.
constexpr HelperDialogState kState{true, false, true};
constexpr int kDays = 152;

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

// A value of the main return's page of the open page window; "" beyond the page.
QString mainValue(core::ValueArray& values, int index) {
  const std::int16_t page = helperDialogPageIndex();
  return values.contains(page, index) ? values(page, index) : QString();
}

}  // namespace

// MainReturn::profit() reads the same indices: R3, D150 and D153 feed N49, while R10, D151 and
// D154 feed N52.
DLGGJVN049_1::DLGGJVN049_1(QWidget* parent)
    : DLGGJVN046_1(parent, {{3, 10}, {150, 151}, {153, 154}},
                   {"Steuerbarer Reingewinn bzw. Verlust", {"Staatssteuer", "Bundessteuer"}},
                   TotalsOnOk::LeaveToCalculation, TotalsWhileOff::SecondKept) {}

DLGGJVN050_1::DLGGJVN050_1(QWidget* parent)
    : HelperDialog(QStringLiteral("Satzbestimmender Reingewinn bzw. Verlust"), kState, parent) {
  auto* frame = new QGroupBox(QStringLiteral("Geschäftsjahre"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  const char* labels[] = {"Steuerbarer Reingewinn bzw. Verlust", "Dauer des Geschäftsjahres (Tage)",
                          "Satzbestimmender Reingewinn bzw. Verlust", "Total zu übertragen"};
  profit_ = amountField(frame, false);
  days_ = amountField(frame, false);
  rateSetting_ = amountField(frame, true);
  total_ = amountField(frame, true);
  QLineEdit* fields[] = {profit_, days_, rateSetting_, total_};
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[row]), frame), row, 0);
    grid->addWidget(fields[row], row, 1);
  }
  body().addWidget(frame);

  // textEdited fires for typing but not for setText, so neither the loading below nor the
  // write-back in Ueb_Kalk() triggers another computation.
  for (QLineEdit* input : {profit_, days_}) {
    addInput(*input);
    connect(input, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });
  }
  const QString* days = hiddenValue(kDays);
  // A missing or blank value shows as 360, the default the calculation also uses.
  days_->setText(days && !days->trimmed().isEmpty() ? days->trimmed() : QStringLiteral("360"));
  profit_->setText(mainValue(core::valueStore().mainForm.VN, 49));
  finishLoad();
}

QLineEdit& DLGGJVN050_1::SE(int index) const {
  if (index == 0) return *profit_;
  if (index == 3) return *rateSetting_;
  throw std::out_of_range("DLGGJVN050_1 has the amount fields 0 and 3");
}

void DLGGJVN050_1::Ueb_Kalk() {
  const ProratedProfit result = ProrateToYear(profit_->text(), days_->text(), mintUebergabe());
  // setText moves the cursor to the end, so an unchanged text is left alone while the user types.
  if (result.days != days_->text()) days_->setText(result.days);
  rateSetting_->setText(result.rateSetting);
  total_->setText(result.total);
}

// The days alone are handed on for storing; a profit typed here serves the preview and is not
// written back to N49.
void DLGGJVN050_1::storeInputs() { StoreDaysWhileOn(mintUebergabe(), hiddenValue(kDays), days_->text()); }

DLGGJVN011_2::DLGGJVN011_2(QWidget* parent) : DLGGJVN045_2(parent, TotalsOnOk::LeaveToCalculation) {}

}  // namespace canton::gl
