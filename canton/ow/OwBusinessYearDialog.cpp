/*
 * Scales the profit of a business year to a full year and offers the result for hand-over. The
 * constructor fills the fields from the main return, then each edit runs Ueb_Kalk, which leaves
 * the arithmetic to ProrateToYear. The stored days end up in the hidden value that the barcode's
 * record 996 reads.
 */
#include "canton/ow/OwBusinessYearDialog.h"

#include "canton/common/ProratedProfit.h"
#include "core/BackgroundPanel.h"
#include "core/ValueStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace canton::ow {
namespace {

constexpr int kPageB = 1;
// The hidden value of the main return's page B that keeps the days.
constexpr int kDays = 152;

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

}  // namespace

// The switch lives in the main return's hidden value of the field alone.
DLGGJVN023_1::DLGGJVN023_1(QWidget* parent)
    : HelperDialog(QStringLiteral("Geschäftsjahre"), HelperDialogState{true, false}, parent) {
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

  addInput(*profit_);
  addInput(*days_);
  // textEdited fires for typing only, not for setText, so Ueb_Kalk can correct the days without
  // calling itself again.
  connect(profit_, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });
  connect(days_, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });

  // A missing hidden value counts as 0, and 0 is shown as blank, which then becomes 360.
  const QString* days = hiddenValue(kDays);
  const core::Currency stored = days ? Val(*days) : core::Currency();
  days_->setText(stored == core::Currency() ? QString() : stored.toString());
  if (days_->text().trimmed().isEmpty()) days_->setText(QStringLiteral("360"));
  // The computed value that the barcode writes as record 371.
  profit_->setText(core::valueStore().mainForm.VR(kPageB, 3));
  finishLoad();
}

// The gap in the indices is deliberate: the days have their own accessor, and other numbers throw.
QLineEdit& DLGGJVN023_1::SE(int index) const {
  if (index == 0) return *profit_;
  if (index == 3) return *rateSetting_;
  throw std::out_of_range("DLGGJVN023_1 has the amount fields 0 and 3");
}

QLineEdit& DLGGJVN023_1::SETotal(int index) const {
  if (index == 0) return *total_;
  throw std::out_of_range("DLGGJVN023_1 has the total 0");
}

void DLGGJVN023_1::Ueb_Kalk() {
  const ProratedProfit result = ProrateToYear(profit_->text(), days_->text(), mintUebergabe());
  // Written only when changed, since setText would move the cursor to the end while the user
  // types.
  if (result.days != days_->text()) days_->setText(result.days);
  rateSetting_->setText(result.rateSetting);
  total_->setText(result.total);
}

void DLGGJVN023_1::storeInputs() { StoreDaysWhileOn(mintUebergabe(), hiddenValue(kDays), days_->text()); }

}  // namespace canton::ow
