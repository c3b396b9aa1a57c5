/*
 * Builds a helper dialog that converts a profit to a full year by the days of the business year. A
 * BusinessYearDaysTarget decides which arrays it works on, which profit it reads, which captions
 * it shows and whether the result is written back. Typing leads to Ueb_Kalk, which fills the
 * converted profit and the total; storeInputs later takes the total and the days from the fields
 * as they stand. The target is copied into the dialog, so it need not outlive the constructor
 * call.
 */
#include "canton/common/BusinessYearDaysDialog.h"

#include "canton/common/ProratedProfit.h"
#include "core/BackgroundPanel.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace canton {
namespace {

constexpr int kPageB = 1;
// The hidden value of page B that keeps the days.
constexpr int kDays = 150;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

// The fixed caption of the target at `index`, else the language file's text of `key` and the
// suffix.
QString caption(const BusinessYearDaysTarget& target, int index, const char* key, const QString& suffix = {}) {
  // The suffix belongs to the translated text only; a fixed caption is shown exactly as given.
  if (target.captions[index]) return QString::fromUtf8(target.captions[index]);
  return text(key) + suffix;
}

HelperDialogState stateOf(const BusinessYearDaysTarget& target) {
  HelperDialogState state;
  state.onMainReturn = target.mainReturn;
  state.alsoAtNextIndex = false;
  return state;
}

}  // namespace

DLGGJVN014_1::DLGGJVN014_1(const BusinessYearDaysTarget& target, QWidget* parent)
    : HelperDialog(caption(target, 0, "Ziffer", QStringLiteral(" 14")), stateOf(target), parent), target_(target) {
  // The window caption stands for the whole set: a target with its own captions also keeps the
  // base dialog's transfer captions.
  if (!target.captions[0])
    setTransferCaptions(text("Übergabe") + QLatin1Char(':'), text("Automatische Übergabe") + QLatin1Char(':'));
  auto* frame = new QGroupBox(windowTitle(), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  profitLabel_ = new QLabel(caption(target, 1, "Satzbestimmender Reingewinn/Verlust"), frame);
  daysLabel_ = new QLabel(caption(target, 2, "Dauer des Geschäftsjahres"), frame);
  convertedLabel_ = new QLabel(caption(target, 3, "Satzbestimmender Reingewinn/Verlust"), frame);
  totalLabel_ = new QLabel(caption(target, 4, "Total, zu übergeben in Ziffer", QStringLiteral(" 14")), frame);
  profit_ = amountField(frame, !target.profitTyped);
  days_ = amountField(frame, false);
  converted_ = amountField(frame, true);
  total_ = amountField(frame, true);
  // Both arrays must keep the same order, since the row number pairs each label with its field.
  QLabel* labels[] = {profitLabel_, daysLabel_, convertedLabel_, totalLabel_};
  QLineEdit* fields[] = {profit_, days_, converted_, total_};
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(labels[row], row, 0);
    grid->addWidget(fields[row], row, 1);
  }
  body().addWidget(frame);

  for (QLineEdit* input : {profit_, days_}) {
    // A profit that may not be typed over gets no input handling, which leaves the days as the
    // only input.
    if (input->isReadOnly()) continue;
    addInput(*input);
    connect(input, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });
  }

  const QString* days = hiddenValue(kDays);
  const core::Currency stored = days ? Val(*days) : core::Currency();
  // A missing value, a stored 0 and a text that counts as 0 all show as 360, so the conversion
  // starts from a full year.
  days_->setText(stored == core::Currency() ? QStringLiteral("360") : stored.toString());
  // The arrays are chosen by the same condition as in storeInputs; change both together, or the
  // dialog would read from one return and write to another.
  profit_->setText(core::valueArrays(target_.mainReturn || core::gTaxForm().IsGH).VR(kPageB, target_.profit));
  finishLoad();
}

QLineEdit& DLGGJVN014_1::SE(int index) const {
  if (index == 0) return *profit_;
  if (index == 3) return *converted_;
  throw std::out_of_range("DLGGJVN014_1 has the amount fields 0 and 3");
}

QLineEdit& DLGGJVN014_1::SETotal(int index) const {
  if (index == 0) return *total_;
  throw std::out_of_range("DLGGJVN014_1 has the total 0");
}

// The numbers do not follow the rows on screen: 1 is the converted profit in the third row and 2
// the days in the second.
QLabel& DLGGJVN014_1::Label2(int index) const {
  switch (index) {
    case 0: return *profitLabel_;
    case 1: return *convertedLabel_;
    case 2: return *daysLabel_;
    case 7: return *totalLabel_;
    default: throw std::out_of_range("DLGGJVN014_1 has the labels 0, 1, 2 and 7");
  }
}

void DLGGJVN014_1::Ueb_Kalk() {
  const ProratedProfit result = ProrateToYear(profit_->text(), days_->text(), mintUebergabe());
  // ProrateToYear may hand back other days than were typed, such as 360 for 0. Writing them only
  // when they differ keeps the cursor in place during typing, because setText moves it to the end.
  if (result.days != days_->text()) days_->setText(result.days);
  converted_->setText(result.rateSetting);
  total_->setText(result.total);
}

void DLGGJVN014_1::storeInputs() {
  // A target such as kWorkingDays49 skips this block even with the switch on, so its field keeps
  // what was typed.
  if (mintUebergabe() == 1 && target_.writesTotal) {
    core::ValueArray& values = core::valueArrays(target_.mainReturn || core::gTaxForm().IsGH).VN;
    const std::int16_t page = helperDialogPageIndex();
    if (values.contains(page, target_.field)) values(page, target_.field) = total_->text();
  }
  // Called outside the block above, so the days are kept also for targets that write no total; the
  // switch is passed along for the callee to judge.
  StoreDaysWhileOn(mintUebergabe(), hiddenValue(kDays), days_->text());
}

}  // namespace canton
