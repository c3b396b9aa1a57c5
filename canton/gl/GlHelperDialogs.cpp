#include "canton/gl/GlHelperDialogs.h"

#include "canton/common/AllocationShare.h"
#include "canton/common/ProfitEquityDialogs.h"
#include "canton/common/ProratedProfit.h"
#include "core/BackgroundPanel.h"
#include "core/ValueStore.h"

#include <QComboBox>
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
constexpr int kSource = 150;
constexpr int kSecondSource = 151;
constexpr int kDays = 152;
constexpr int kSeparate = 153;
constexpr int kSecondSeparate = 154;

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
QString computed(int index) { return mainValue(core::valueStore().mainForm.VR, index); }

// A source combo: its computed row (1) or "Aufstellung" (0), showing the stored source.
QComboBox* sourceCombo(QWidget* parent, const QString& computedRow, int source) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->addItems({computedRow, QStringLiteral("Aufstellung")});
  combo->setEditText(source == 1 ? computedRow : QStringLiteral("Aufstellung"));
  return combo;
}

int sourceOf(const QString* stored) { return stored && HelperDialog::Val(*stored) == core::Currency::fromInt(1) ? 1 : 0; }
QString storedText(const QString* stored) { return stored ? *stored : QString(); }
void store(QString* cell, const QString& value) {
  if (cell) *cell = value;
}

}  // namespace

DLGGJVN049_1::DLGGJVN049_1(QWidget* parent)
    : HelperDialog(QStringLiteral("Steuerbarer Reingewinn bzw. Verlust"), kState, parent) {
  auto* frame = new QGroupBox(QStringLiteral("Reingewinn"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  // Each heading names the tax whose value its column holds.
  grid->addWidget(new QLabel(QStringLiteral("Staatssteuer"), frame), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Bundessteuer"), frame), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Reingewinn bzw. Verlust nach Verlustanrechnung"), frame), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Werte aus seperater Ausstellung"), frame), 2, 0);
  grid->addWidget(new QLabel(QStringLiteral("Total zu übertragen"), frame), 4, 0);
  const int computedIndex[] = {3, 10};
  const int sourceIndex[] = {kSource, kSecondSource};
  const int separateIndex[] = {kSeparate, kSecondSeparate};
  for (std::size_t c = 0; c < 2; ++c) {
    QLineEdit*& value = se_[2 * c + 1];
    QLineEdit*& separate = se_[2 * c];
    value = amountField(frame, true);
    separate = amountField(frame, false);
    quellen_[c] = sourceOf(hiddenValue(sourceIndex[c]));
    sources_[c] = sourceCombo(frame, QStringLiteral("Reingewinn"), quellen_[c]);
    totals_[c] = amountField(frame, true);
    const int column = static_cast<int>(c) + 1;
    grid->addWidget(value, 1, column);
    grid->addWidget(separate, 2, column);
    grid->addWidget(sources_[c], 3, column);
    grid->addWidget(totals_[c], 4, column);
    value->setText(computed(computedIndex[c]));
    separate->setText(storedText(hiddenValue(separateIndex[c])));
  }
  body().addWidget(frame);
  for (std::size_t c = 0; c < 2; ++c) {
    addInput(*se_[2 * c]);
    connect(se_[2 * c], &QLineEdit::textChanged, this, [this] { Ueb_Kalk(); });
    addCombo(*sources_[c], [this, c](const QString& row) {
      if (row == QLatin1String("Aufstellung")) quellen_[c] = 0;
      else if (row == QLatin1String("Reingewinn")) quellen_[c] = 1;
      Ueb_Kalk();
    });
  }
  finishLoad();
}

void DLGGJVN049_1::Ueb_Kalk() {
  for (std::size_t c = 0; c < 2; ++c)
    totals_[c]->setText(OneColumnTotal(mintUebergabe(), quellen_[c], se_[2 * c + 1]->text(), se_[2 * c]->text()));
}

void DLGGJVN049_1::storeInputs() {
  if (mintUebergabe() != 1) return;
  store(hiddenValue(kSource), QString::number(quellen_[0]));
  store(hiddenValue(kSecondSource), QString::number(quellen_[1]));
  store(hiddenValue(kSeparate), se_[0]->text());
  store(hiddenValue(kSecondSeparate), se_[2]->text());
}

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

  for (QLineEdit* input : {profit_, days_}) {
    addInput(*input);
    connect(input, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });
  }
  const QString* days = hiddenValue(kDays);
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
  if (result.days != days_->text()) days_->setText(result.days);
  rateSetting_->setText(result.rateSetting);
  total_->setText(result.total);
}

void DLGGJVN050_1::storeInputs() { StoreDaysWhileOn(mintUebergabe(), hiddenValue(kDays), days_->text()); }

DLGGJVN011_2::DLGGJVN011_2(QWidget* parent) : HelperDialog(QStringLiteral("Steuerbares Eigenkapital"), kState, parent) {
  auto* frame = new QGroupBox(QStringLiteral("Staatssteuer"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  se_[1] = amountField(frame, true);
  se_[0] = amountField(frame, false);
  quelle_ = sourceOf(hiddenValue(kSource));
  source_ = sourceCombo(frame, QStringLiteral("Eigenkapital"), quelle_);
  total_ = amountField(frame, true);
  grid->addWidget(new QLabel(QStringLiteral("Total Eigenkapital"), frame), 0, 0);
  grid->addWidget(se_[1], 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Werte aus seperater Ausstellung"), frame), 1, 0);
  grid->addWidget(se_[0], 1, 1);
  grid->addWidget(source_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total zu übertragen"), frame), 3, 0);
  grid->addWidget(total_, 3, 1);
  body().addWidget(frame);

  se_[1]->setText(computed(6));
  se_[0]->setText(storedText(hiddenValue(kSeparate)));
  addInput(*se_[0]);
  connect(se_[0], &QLineEdit::textChanged, this, [this] { Ueb_Kalk(); });
  addCombo(*source_, [this](const QString& row) {
    if (row == QLatin1String("Aufstellung")) quelle_ = 0;
    else if (row == QLatin1String("Eigenkapital")) quelle_ = 1;
    Ueb_Kalk();
  });
  finishLoad();
}

void DLGGJVN011_2::Ueb_Kalk() { total_->setText(AllocationTotal(se_[1]->text(), se_[0]->text(), quelle_, mintUebergabe())); }

void DLGGJVN011_2::storeInputs() {
  if (mintUebergabe() != 1) return;
  store(hiddenValue(kSource), QString::number(quelle_));
  store(hiddenValue(kSeparate), se_[0]->text());
}

}  // namespace canton::gl
