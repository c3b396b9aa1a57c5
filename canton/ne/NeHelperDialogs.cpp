/*
 * Builds and runs two modal dialogs that work directly on the main return's arrays in the value
 * store. Each constructor creates the widgets, connects its handlers and ends with finishLoad;
 * from then on a change of input leads to Ueb_Kalk, which refreshes the totals. They differ in
 * when they write: DLGGJVR004_1 holds its values until storeInputs, while DLGGJVR003_1 writes the
 * days during typing and has no storeInputs of its own.
 */
#include "canton/ne/NeHelperDialogs.h"

#include "core/BackgroundPanel.h"
#include "core/Currency.h"
#include "core/ValueStore.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace canton::ne {
namespace {

// The switch lives in the field's hidden value alone; the link colours follow it on the main
// return's arrays.
constexpr HelperDialogState kState{true, false, true};
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kDays = 6;

// These two texts are both the entries of the source lists and the keys their handler compares
// with, so display and comparison must keep using the same constants.
const QString kProfit = QStringLiteral("Bénéfice");
const QString kStatement = QStringLiteral("Relevé");

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

// Returns a reference to the live arrays, not a copy: an assignment through it changes the return
// at once.
core::ValueArrays& mainForm() { return core::valueStore().mainForm; }

}  // namespace

void NeHelperDialogs::ShowDLGGJVR003_1() {
  DLGGJVR003_1 dialog(QApplication::activeWindow());
  dialog.exec();
}

void NeHelperDialogs::ShowDLGGJVR004_1() {
  DLGGJVR004_1 dialog(QApplication::activeWindow());
  dialog.exec();
}

DLGGJVR004_1::DLGGJVR004_1(QWidget* parent)
    : HelperDialog(QStringLiteral("Chiffre 7: Bénéfice imposable ou perte"), kState, parent) {
  setTransferCaptions(QStringLiteral("Report:"),
                      QStringLiteral("Report automatique du résultat sur le formulaire principal:"));
  auto* frame = new QGroupBox(&SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Impôt cantonal"), frame), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Impôt fédéral direct"), frame), 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Bénefice ou perte selon chiffre 6"), frame), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Montant selon relevé séparé"), frame), 2, 0);
  grid->addWidget(new QLabel(QStringLiteral("Total à reporter"), frame), 3, 0);
  // In column c the profit of Chiffre 6 sits at index 2c+1 and the separate statement at 2c, so
  // the second column uses 3 and 2. Ueb_Kalk relies on the same arithmetic.
  for (int c = 0; c < 2; ++c) {
    se_.at(2 * c + 1) = amountField(frame, false);
    se_.at(2 * c) = amountField(frame, false);
    totals_.at(c) = amountField(frame, true);
    sources_.at(c) = new QComboBox(frame);
    sources_.at(c)->setEditable(true);
    sources_.at(c)->addItems({kProfit, kStatement});
    grid->addWidget(se_.at(2 * c + 1), 1, 1 + 2 * c);
    grid->addWidget(se_.at(2 * c), 2, 1 + 2 * c);
    grid->addWidget(sources_.at(c), 1, 2 + 2 * c);
    grid->addWidget(totals_.at(c), 3, 1 + 2 * c);
  }
  body().addWidget(frame);

  const core::ValueArrays& main = mainForm();
  for (int c = 0; c < 2; ++c) {
    // The stored switch is cut to a whole number; 1 selects the profit, any other value the
    // statement. The list text is set before the handler is registered, so loading does not run
    // the handler.
    basis_.at(c) = static_cast<int>(HelperDialog::Val(main.VD(kB, 150 + c)).raw() / core::Currency::kScale);
    sources_.at(c)->setEditText(basis_.at(c) == 1 ? kProfit : kStatement);
    addCombo(*sources_.at(c), [this, c](const QString& text) {
      // The lists are editable, so other text can arrive here; it matches neither entry and leaves
      // the source as it was.
      if (text == kStatement) basis_.at(c) = 0;
      else if (text == kProfit) basis_.at(c) = 1;
      Ueb_Kalk();
    });
  }
  se_[0]->setText(main.VD(kB, 153));
  se_[2]->setText(main.VD(kB, 154));
  se_[1]->setText(main.VN(kB, 20));
  se_[3]->setText(main.VN(kB, 43));
  for (QLineEdit* input : se_) {
    addInput(*input);
    // The totals are not among these inputs, so writing them in Ueb_Kalk does not trigger this
    // connection again.
    connect(input, &QLineEdit::textChanged, this, [this] { Ueb_Kalk(); });
  }
  finishLoad();
}

void DLGGJVR004_1::Ueb_Kalk() {
  // Clearing comes first so that the totals stay empty while the transfer is off. When it is on,
  // the text is copied unchanged: with basis_ {1, 0} the first total shows se_[1] and the second
  // se_[2].
  for (QLineEdit* total : totals_) total->clear();
  if (mintUebergabe() != 1) return;
  for (int c = 0; c < 2; ++c) totals_.at(c)->setText(se_.at(basis_.at(c) == 1 ? 2 * c + 1 : 2 * c)->text());
}

void DLGGJVR004_1::storeInputs() {
  // With the transfer off nothing is written, and the sources and statements stored earlier remain
  // in the return.
  if (mintUebergabe() != 1) return;
  core::ValueArrays& main = mainForm();
  main.VD(kB, 150) = QString::number(basis_[0]);
  main.VD(kB, 151) = QString::number(basis_[1]);
  main.VD(kB, 153) = se_[0]->text();
  main.VD(kB, 154) = se_[2]->text();
}

DLGGJVR003_1::DLGGJVR003_1(QWidget* parent) : HelperDialog(QStringLiteral("Geschäftsjahre"), kState, parent) {
  setTransferCaptions(QStringLiteral("Report:"),
                      QStringLiteral("Report automatique du résultat sur le formulaire principal:"));
  frame_ = new QGroupBox(&SSPanBackGr());
  auto* grid = new QGridLayout(frame_);
  const char* labels[] = {"Bénéfice net ou perte après imputation des pertes", "Durée d'exercice (jours)",
                          "Bénéfice déterminant pour le taux ou perte", "Total areporter"};
  // Only the days, index 1, can be typed; the amounts around them are filled by Ueb_Kalk.
  for (int i = 0; i < 3; ++i) se_.at(i) = amountField(frame_, i != 1);
  total_ = amountField(frame_, true);
  QLineEdit* fields[] = {se_[0], se_[1], se_[2], total_};
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[row]), frame_), row, 0);
    grid->addWidget(fields[row], row, 1);
  }
  body().addWidget(frame_);
  addInput(*se_[1]);
  // The days go into the return at once; cancel keeps them.
  connect(se_[1], &QLineEdit::textEdited, this, [this](const QString& days) {
    // The days belong to page B even when the dialog was opened for the capital on page C, so both
    // uses share one value. The signal textEdited fires for typing only, so the setText in
    // Ueb_Kalk does not come back here.
    mainForm().VD(kB, kDays) = days;
    Ueb_Kalk();
  });
  finishLoad();
}

void DLGGJVR003_1::Ueb_Kalk() {
  total_->clear();
  const core::ValueArrays& main = mainForm();
  // Any page other than B is treated as the capital page.
  const bool profit = helperDialogPageIndex() == kB;
  setWindowTitle(profit ? QStringLiteral("Bénéfice net") : QStringLiteral("Capital et réserves"));
  frame_->setTitle(profit ? QStringLiteral("Chiffre 8: Bénéfice déterminant pour le taux ou perte")
                          : QStringLiteral("Chiffre 21: Capital imposable"));
  const QString& base = profit ? main.VN(kB, 20) : main.VR(kC, 3);
  se_[0]->setText(base);
  const QString& days = main.VD(kB, kDays);
  // Setting the text would move the cursor to the end, so it is skipped while the field already
  // holds the days being typed.
  if (se_[1]->text() != days) se_[1]->setText(days);
  const core::Currency dayCount = HelperDialog::Val(days);
  // A profit of 36,000 over 180 days becomes 72,000 on 360 days. The test keeps zero or negative
  // days out of the division.
  if (dayCount > core::Currency()) se_[2]->setText((HelperDialog::Val(base) * 360 / dayCount).toString());
  if (mintUebergabe() == 1) total_->setText(se_[2]->text());
}

}  // namespace canton::ne
