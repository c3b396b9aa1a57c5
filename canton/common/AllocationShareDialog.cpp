/*
 * Builds a helper dialog that shows a base amount beside its allocation share and hands one of
 * them to a field of the main return. The constructor reads the base, the percentage and the
 * stored source from the value store, and typing or a change of source goes through Ueb_Kalk to
 * the total. storeInputs then writes the total as it is displayed, so the total field must be up
 * to date before it runs. TaxForm.SelVD decides which values are read and written, and it is read
 * anew on each use.
 */
#include "canton/common/AllocationShareDialog.h"

#include "canton/common/AllocationShare.h"
#include "core/BackgroundPanel.h"
#include "core/HandOver.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace canton {
namespace {

constexpr int kPageB = 1;
constexpr int kShareIndex = 13;
constexpr int kOtherButton = 3;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

// Splits the dialog's two uses: only this link index has a percentage, and it has its own hidden
// value for the source.
bool sharedField() { return core::gTaxForm().SelVD == kShareIndex; }

// The source switch as stored: 1 unless the text reads as another whole number.
int sourceOf(const QString* stored) {
  // No stored value gives 1, while a text that is no number gives 0. Fractions are cut, so "1.9"
  // counts as 1.
  if (!stored) return 1;
  bool ok = false;
  const double value = stored->trimmed().toDouble(&ok);
  return ok ? static_cast<int>(value) : 0;
}

HelperDialogState mainReturnState() {
  HelperDialogState state;
  state.alsoAtNextIndex = false;
  return state;
}

}  // namespace

DLGGJVN013_1::DLGGJVN013_1(QWidget* parent)
    : HelperDialog(text("Ziffer") + QStringLiteral(" 13"), mainReturnState(), parent) {
  setTransferCaptions(text("Übergabe") + QLatin1Char(':'), text("Automatische Übergabe") + QLatin1Char(':'));
  auto* frame = new QGroupBox(windowTitle(), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  sources_ = new QComboBox(frame);
  sources_->setEditable(true);
  sources_->addItems({text("Reingewinn"), text("Steuerausscheidung")});
  baseLabel_ = new QLabel(text("Reingewinn"), frame);
  shareLabel_ = new QLabel(text("Steuerausscheidung"), frame);
  totalLabel_ = new QLabel(text("Total, zu übergeben in Ziffer") + QStringLiteral(" 13"), frame);
  base_ = amountField(frame, false);
  share_ = amountField(frame, false);
  total_ = amountField(frame, true);
  auto* openSheet = new core::SkinnedButton(frame);
  openSheet->setText(QStringLiteral("..."));
  openSheet->setMaximumWidth(28);
  connect(openSheet, &QPushButton::clicked, this, [this] { cmdOKEnd_Click(kOtherButton); });
  grid->addWidget(sources_, 0, 0, 1, 3);
  grid->addWidget(baseLabel_, 1, 0);
  grid->addWidget(base_, 1, 1);
  grid->addWidget(shareLabel_, 2, 0);
  grid->addWidget(share_, 2, 1);
  grid->addWidget(openSheet, 2, 2);
  grid->addWidget(totalLabel_, 3, 0);
  grid->addWidget(total_, 3, 1);
  body().addWidget(frame);

  addCombo(*sources_, [this](const QString& choice) { chooseSource(choice); });
  // textEdited fires for the user's typing only, so filling the fields by setText below does not
  // start a computation.
  for (QLineEdit* input : {base_, share_}) {
    addInput(*input);
    connect(input, &QLineEdit::textEdited, this, [this] { Ueb_Kalk(); });
  }

  const core::ValueArrays& main = core::valueStore().mainForm;
  const std::int16_t page = helperDialogPageIndex();
  // The percentage stays empty for a field without a share, which leaves the share field empty
  // too, because AllocationShareOf turns 0 into an empty text.
  QString base;
  QString percentage;
  if (sharedField()) {
    // The capital's share is taken of C.VN24, the base the calculation gives the field.
    base = page == kPageB ? main.VR(kPageB, 1) : main.VN(page, 24);
    percentage = core::POD(QStringLiteral("E20"), 0, page == kPageB ? 27 : 28);
  } else {
    base = main.VR(page, 3);
  }
  base_->setText(base);
  share_->setText(AllocationShareOf(base, percentage));
  // The index must be the one storeInputs writes, or the choice would not come back when the
  // dialog is next opened.
  source_ = sourceOf(hiddenValue(sharedField() ? 151 : 152));
  sources_->setEditText(source_ == 1 ? text("Reingewinn") : text("Steuerausscheidung"));
  finishLoad();
}

QLineEdit& DLGGJVN013_1::SE(int index) const {
  if (index == 0) return *share_;
  if (index == 1) return *base_;
  throw std::out_of_range("DLGGJVN013_1 has the amount fields 0 and 1");
}

QLineEdit& DLGGJVN013_1::SETotal(int index) const {
  if (index == 0) return *total_;
  throw std::out_of_range("DLGGJVN013_1 has the total 0");
}

QLabel& DLGGJVN013_1::Label2(int index) const {
  if (index == 0) return *baseLabel_;
  if (index == 2) return *shareLabel_;
  if (index == 7) return *totalLabel_;
  throw std::out_of_range("DLGGJVN013_1 has the labels 0, 2 and 7");
}

// Takes the share as it stands in its field and does not derive it again from the base, so a share
// typed over by the user is kept.
void DLGGJVN013_1::Ueb_Kalk() { total_->setText(AllocationTotal(base_->text(), share_->text(), source_, mintUebergabe())); }

void DLGGJVN013_1::chooseSource(const QString& choice) {
  // The choice is compared with the translated text, so the keys here must stay the ones that
  // filled the list in the constructor.
  const bool share = choice == text("Steuerausscheidung");
  if (share || choice == text("Reingewinn")) {
    source_ = share ? 0 : 1;
    // Written only when it differs, which leaves the combo alone when the choice came from there.
    if (sources_->currentText() != choice) sources_->setEditText(choice);
  }
  Ueb_Kalk();
}

void DLGGJVN013_1::storeInputs() {
  // With the hand-over off, the served field and the stored source both keep their earlier values.
  if (mintUebergabe() != 1) return;
  const int field = core::gTaxForm().SelVD;
  core::ValueArray& values = core::valueStore().mainForm.VN;
  const std::int16_t page = helperDialogPageIndex();
  // The served field is written only where the array has that page and index; the source below is
  // stored independently of it.
  if (values.contains(page, field)) values(page, field) = total_->text();
  if (QString* stored = hiddenValue(sharedField() ? 151 : 152)) *stored = QString::number(source_);
}

void DLGGJVN013_1::otherButton(int index) {
  // The sheet is requested first, then the dialog closes as rejected rather than by OK.
  if (index == kOtherButton) shell::LoadToobarForms(QStringLiteral("E20 E2A"));
  reject();
}

}  // namespace canton
