/*
 * Shows the net profit beside an editable carry-over and, while the automatic transfer is on,
 * their sum. The constructor builds the fields and fills them from the hidden values and page B,
 * each edit runs Ueb_Kalk, and storeInputs writes the carry-over back. Whether the open form is GH
 * decides which value arrays are read and where the switch is kept.
 */
#include "canton/ti/TiProfitAllocationDialog.h"

#include "core/BackgroundPanel.h"
#include "core/Numbers.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace canton::ti {
namespace {

constexpr int kPageB = 1;
constexpr int kCarryOver = 0;
constexpr int kCapitalFlag = 2;

bool onModuloA() { return core::gTaxForm().Name == QLatin1String("GH"); }

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

HelperDialogState stateOfForm() {
  HelperDialogState state;
  state.onMainReturn = onModuloA();
  state.alsoAtNextIndex = false;
  // Modulo B's field has no link: its hidden value holds no switch.
  state.storesSwitch = onModuloA();
  return state;
}

}  // namespace

DLGGJVN038_2::DLGGJVN038_2(QWidget* parent) : HelperDialog(QStringLiteral("Ripartizione dell'utile"), stateOfForm(), parent) {
  setTransferCaptions(QStringLiteral("Riporto:"), QStringLiteral("Riporto automatico sul dichiarazione d'imposta:"));
  auto* frame = new QGroupBox(&SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Utile netto guista il n. 1"), frame), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Riporto dell'esercizio precedente"), frame), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Da riportare sul dichiarazione"), frame), 2, 0);
  se_[1] = amountField(frame, true);
  se_[0] = amountField(frame, false);
  total_ = amountField(frame, true);
  grid->addWidget(se_[1], 0, 1);
  grid->addWidget(se_[0], 1, 1);
  grid->addWidget(total_, 2, 1);
  body().addWidget(frame);
  addInput(*se_[0]);
  // textEdited fires for typing but not for setText, so filling the field below starts no
  // calculation.
  connect(se_[0], &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });

  const QString* carried = hiddenValue(kCarryOver);
  const QString* flag = hiddenValue(kCapitalFlag);
  QString carryOver = carried ? *carried : QString();
  const QString oldText = flag ? flag->trimmed() : QString();
  // Empty, 0 and 1 are plain flag states; any other text is an amount, so a flag of 2500 is shown
  // in place of hidden value 0.
  carriedInFlag_ = !oldText.isEmpty() && oldText != QLatin1String("0") && oldText != QLatin1String("1");
  if (carriedInFlag_) carryOver = oldText;
  se_[0]->setText(carryOver);
  const core::ValueArrays& arrays = onModuloA() ? core::valueStore().mainForm : core::valueStore().pages;
  // The array and the index of the deduction change together: 17 on the main return, 20 on the
  // pages.
  se_[1]->setText(core::FNDiff(arrays.VN(kPageB, 0), arrays.VN(kPageB, onModuloA() ? 17 : 20)));
  finishLoad();
}

void DLGGJVN038_2::Ueb_Kalk() {
  // Cleared first, so no old sum stays when the switch is off; with it on, 1500 and -200 give
  // 1300.
  total_->clear();
  if (mintUebergabe() == 1) total_->setText(core::Trm(Val(se_[0]->text()) + Val(se_[1]->text())));
}

void DLGGJVN038_2::storeInputs() {
  QString* carried = hiddenValue(kCarryOver);
  // The amount moves even with the switch off, because the flag that held it is overwritten with
  // 1.
  if (carriedInFlag_) {
    if (QString* flag = hiddenValue(kCapitalFlag)) *flag = QStringLiteral("1");
    if (carried) *carried = se_[0]->text().trimmed();
  }
  // With the switch off, an edited carry-over is dropped and the stored one stays.
  if (mintUebergabe() == 1 && carried) *carried = se_[0]->text().trimmed();
}

}  // namespace canton::ti
