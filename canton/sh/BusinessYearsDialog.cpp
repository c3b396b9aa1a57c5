/*
 * Scales two taxable profits to a year of 360 days and shows the results as totals to hand over.
 * The constructor lays out the fields, connects the edits and loads the stored days and the main
 * form's profits. A connected edit then runs Ueb_Kalk, which refreshes both results from the
 * current texts. The hand-over switch governs the totals as well as the storing of the days in the
 * hidden value, from which the next opening reads them.
 */
#include "canton/sh/BusinessYearsDialog.h"

#include "core/BackgroundPanel.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace canton::sh {
namespace {

constexpr int kPageB = 1;
// The hidden value of the field's page that keeps the days.
constexpr int kDays = 152;
const QString kFullYear = QStringLiteral("360");

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

// The profit scaled to a business year of 360 days, whole francs; "" for 0 and for a result
// beyond the range of amounts.
QString rateDetermining(const QString& profit, const QString& days) {
  try {
    // 50000 earned in 180 days gives 50000 * 360 / 180 = 100000. The days must not be 0 here;
    // Ueb_Kalk replaces a 0 beforehand.
    return core::Trm(HelperDialog::Val(profit) * 360 / HelperDialog::Val(days));
  } catch (const std::runtime_error&) {
    return QString();
  }
}

}  // namespace

DLGGJVN052_1::DLGGJVN052_1(QWidget* parent) : HelperDialog(QStringLiteral("Geschäftsjahre"), HelperDialogState{}, parent) {
  auto* frame = new QGroupBox(QStringLiteral("Geschäftsjahre"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Kantonssteuer"), frame), 0, 1, Qt::AlignRight);
  grid->addWidget(new QLabel(QStringLiteral("Bundessteuer"), frame), 0, 2, Qt::AlignRight);
  grid->addWidget(new QLabel(QStringLiteral("Steuerbarer Reingewinn bzw. Verlust"), frame), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Dauer des Geschäftsjahres (Tage)"), frame), 2, 0);
  grid->addWidget(new QLabel(QStringLiteral("Satzbestimmender Reingewinn bzw. Verlust"), frame), 3, 0);
  grid->addWidget(new QLabel(QStringLiteral("Total zu übertragen"), frame), 4, 0);
  for (int i = 0; i < 4; ++i) {
    se_.at(static_cast<std::size_t>(i)) = amountField(frame, false);
    // Fields 0 and 1 go to row 1, fields 2 and 3 to row 3, leaving row 2 to the days; field 3
    // lands in column 2.
    grid->addWidget(se_.at(static_cast<std::size_t>(i)), i < 2 ? 1 : 3, 1 + i % 2);
  }
  days_ = amountField(frame, false);
  grid->addWidget(days_, 2, 1);
  for (int i = 0; i < 2; ++i) {
    totals_.at(static_cast<std::size_t>(i)) = amountField(frame, true);
    grid->addWidget(totals_.at(static_cast<std::size_t>(i)), 4, 1 + i);
  }
  body().addWidget(frame);

  for (QLineEdit* input : se_) addInput(*input);
  addInput(*days_);
  // An edit of the canton's rate-determining profit is not recomputed.
  for (int i : {0, 1, 3})
    connect(se_.at(static_cast<std::size_t>(i)), &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });
  connect(days_, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });

  // A missing hidden value counts like a stored 0, and both show the full year.
  const QString* days = hiddenValue(kDays);
  const core::Currency stored = days ? Val(*days) : core::Currency();
  days_->setText(stored == core::Currency() ? kFullYear : stored.toString());
  const core::ValueArrays& main = core::valueStore().mainForm;
  // setText does not emit textEdited, so filling the fields here does not start the connected
  // recalculation.
  se_[0]->setText(main.VR(kPageB, 3));
  se_[1]->setText(main.VR(kPageB, 9));
  finishLoad();
}

void DLGGJVN052_1::Ueb_Kalk() {
  // Cleared before the switch is tested, so no earlier total stays visible while the hand-over is
  // off.
  totals_[0]->clear();
  totals_[1]->clear();
  if (Val(days_->text()) == core::Currency()) days_->setText(kFullYear);
  se_[2]->setText(rateDetermining(se_[0]->text(), days_->text()));
  se_[3]->setText(rateDetermining(se_[1]->text(), days_->text()));
  if (mintUebergabe() != 1) return;
  totals_[0]->setText(se_[2]->text());
  totals_[1]->setText(se_[3]->text());
}

void DLGGJVN052_1::storeInputs() {
  if (mintUebergabe() != 1) return;
  // With the hand-over off this is not reached, and the days stored before remain.
  if (QString* days = hiddenValue(kDays)) *days = days_->text().trimmed();
}

}  // namespace canton::sh
