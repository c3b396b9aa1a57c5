/*
 * Builds three helper dialogs that show a computed amount of the main return, let the user replace
 * or adjust it, and hand a total back. Each constructor creates the fields, fills them from the
 * page's values and hidden cells, registers the inputs and ends with finishLoad(). Edits and
 * source choices lead to Ueb_Kalk(), which derives the totals from the texts shown; storeInputs()
 * writes those same texts back. The page index is asked for at each access, and the first two
 * dialogs take the field they serve from the shared core::gTaxForm().SelVD, while the
 * business-year dialog writes to a fixed cell.
 */
#include "canton/common/ProfitEquityDialogs.h"

#include "canton/common/ProratedProfit.h"
#include "core/BackgroundPanel.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace canton {
namespace {

constexpr int kDays = 152;
constexpr int kLeftSource = 150;
constexpr int kLeftSeparate = 153;

QLineEdit* amountField(QWidget* parent, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignRight);
  field->setReadOnly(readOnly);
  return field;
}

// The main return's page of the open page window.
core::ValueArrays& mainReturn() { return core::valueStore().mainForm; }
// A cell outside the array gives an empty text, so the dialog shows an empty field instead of
// reading past the bounds.
QString computedValue(int index) {
  const std::int16_t page = helperDialogPageIndex();
  return mainReturn().VR.contains(page, index) ? mainReturn().VR(page, index) : QString();
}
// A value for a cell the page does not have is dropped without a message.
void setNumeric(int index, const QString& value) {
  const std::int16_t page = helperDialogPageIndex();
  if (mainReturn().VN.contains(page, index)) mainReturn().VN(page, index) = value;
}

// A source combo: its computed row (1) or "Aufstellung" (0), showing the stored source.
QComboBox* sourceCombo(QWidget* parent, const QString& computedRow, int source) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->addItems({computedRow, QStringLiteral("Aufstellung")});
  // The text is set directly, which leaves the combo's current index alone; the source in force is
  // the dialog's own number, not the index.
  combo->setEditText(source == 1 ? computedRow : QStringLiteral("Aufstellung"));
  return combo;
}

// Only the number 1 selects the computed row. A missing or empty cell counts as 0, so a page on
// which no source was stored yet starts with "Aufstellung".
int sourceOf(const QString* stored) { return stored && HelperDialog::Val(*stored) == core::Currency::fromInt(1) ? 1 : 0; }
QString storedText(const QString* stored) { return stored ? *stored : QString(); }

}  // namespace

QString OneColumnTotal(int uebergabe, int source, const QString& computed, const QString& separate) {
  if (uebergabe != 1) return {};
  return source == 1 ? computed : separate;
}

DLGGJVN045_2::DLGGJVN045_2(QWidget* parent, TotalsOnOk totals)
    : HelperDialog(QStringLiteral("Steuerbares Eigenkapital"), HelperDialogState{true, false}, parent),
      totalsOnOk_(totals) {
  auto* frame = new QGroupBox(QStringLiteral("Staatssteuer"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  se_[1] = amountField(frame, true);
  se_[0] = amountField(frame, false);
  // The stored source is read before the combo is built, because it decides which text the combo
  // shows first.
  quelle_ = sourceOf(hiddenValue(kLeftSource));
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

  se_[1]->setText(computedValue(6));
  // Both texts are set before textChanged is connected, so loading them does not start a
  // recomputation field by field.
  se_[0]->setText(storedText(hiddenValue(kLeftSeparate)));
  addInput(*se_[0]);
  connect(se_[0], &QLineEdit::textChanged, this, [this] { Ueb_Kalk(); });
  addCombo(*source_, [this](const QString& row) {
    // A text that is neither of the two rows leaves the source as it was; the total is still
    // recomputed.
    if (row == QLatin1String("Aufstellung")) quelle_ = 0;
    else if (row == QLatin1String("Eigenkapital")) quelle_ = 1;
    Ueb_Kalk();
  });
  finishLoad();
}

void DLGGJVN045_2::Ueb_Kalk() { total_->setText(OneColumnTotal(mintUebergabe(), quelle_, se_[1]->text(), se_[0]->text())); }

void DLGGJVN045_2::storeInputs() {
  // With the hand-over off nothing is written here, so the source and the separate value stored
  // earlier are still there when it is switched on again.
  if (mintUebergabe() != 1) return;
  if (totalsOnOk_ == TotalsOnOk::WriteField) setNumeric(core::gTaxForm().SelVD, total_->text());
  if (QString* source = hiddenValue(kLeftSource)) *source = QString::number(quelle_);
  if (QString* separate = hiddenValue(kLeftSeparate)) *separate = se_[0]->text();
}

DLGGJVN046_1::DLGGJVN046_1(QWidget* parent, const TwoColumnCells& cells, const TwoColumnCaptions& captions,
                           TotalsOnOk totals, TotalsWhileOff whileOff)
    : HelperDialog(QString::fromUtf8(captions.title), HelperDialogState{true, false}, parent),
      cells_(cells),
      totalsOnOk_(totals),
      whileOff_(whileOff) {
  auto* frame = new QGroupBox(QStringLiteral("Reingewinn"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QString::fromUtf8(captions.headings[0]), frame), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8(captions.headings[1]), frame), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Reingewinn bzw. Verlust nach Verlustanrechnung"), frame), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Werte aus seperater Ausstellung"), frame), 2, 0);
  grid->addWidget(new QLabel(QStringLiteral("Total zu übertragen"), frame), 4, 0);
  for (std::size_t c = 0; c < 2; ++c) {
    // Each column owns two neighbouring places in se_, the separate value first: column 0 has 0
    // and 1, column 1 has 2 and 3. SE() counts the same way, so the order must not change.
    QLineEdit*& computed = se_[2 * c + 1];
    QLineEdit*& separate = se_[2 * c];
    computed = amountField(frame, true);
    separate = amountField(frame, false);
    quellen_[c] = sourceOf(hiddenValue(cells_.source[c]));
    sources_[c] = sourceCombo(frame, QStringLiteral("Reingewinn"), quellen_[c]);
    totals_[c] = amountField(frame, true);
    const int column = static_cast<int>(c) + 1;
    grid->addWidget(computed, 1, column);
    grid->addWidget(separate, 2, column);
    grid->addWidget(sources_[c], 3, column);
    grid->addWidget(totals_[c], 4, column);
    computed->setText(computedValue(cells_.computed[c]));
    separate->setText(storedText(hiddenValue(cells_.separate[c])));
  }
  body().addWidget(frame);
  // The signals are connected in a second loop because Ueb_Kalk() touches both columns; in the
  // first loop the fields of the right column would still be null while the left one is built.
  for (std::size_t c = 0; c < 2; ++c) {
    addInput(*se_[2 * c]);
    connect(se_[2 * c], &QLineEdit::textChanged, this, [this] { Ueb_Kalk(); });
    // The column is captured by value, since the handler runs long after the loop variable is
    // gone.
    addCombo(*sources_[c], [this, c](const QString& row) {
      if (row == QLatin1String("Aufstellung")) quellen_[c] = 0;
      else if (row == QLatin1String("Reingewinn")) quellen_[c] = 1;
      Ueb_Kalk();
    });
  }
  finishLoad();
}

void DLGGJVN046_1::Ueb_Kalk() {
  for (std::size_t c = 0; c < 2; ++c) {
    // Skipping the right column leaves its last total on show, where OneColumnTotal() would have
    // emptied it. With the hand-over on, both columns are computed again.
    if (c == 1 && mintUebergabe() != 1 && whileOff_ == TotalsWhileOff::SecondKept) continue;
    totals_[c]->setText(OneColumnTotal(mintUebergabe(), quellen_[c], se_[2 * c + 1]->text(), se_[2 * c]->text()));
  }
}

void DLGGJVN046_1::storeInputs() {
  if (mintUebergabe() != 1) return;
  const int field = core::gTaxForm().SelVD;
  const bool writesField = totalsOnOk_ == TotalsOnOk::WriteField;
  // The hidden value after the served field's own is switched to "1" because OK also fills the
  // numeric value after it, in the loop below. When the totals are left to the calculation,
  // neither is touched.
  if (QString* next = hiddenValue(field + 1); next && writesField) *next = QStringLiteral("1");
  for (std::size_t c = 0; c < 2; ++c) {
    // With SelVD at 46 the left total goes to 46 and the right one to 47, the cell from which the
    // business-year dialog takes its profit.
    if (writesField) setNumeric(field + static_cast<int>(c), totals_[c]->text());
    if (QString* source = hiddenValue(cells_.source[c])) *source = QString::number(quellen_[c]);
    if (QString* separate = hiddenValue(cells_.separate[c])) *separate = se_[2 * c]->text();
  }
}

DLGGJVN049_1::DLGGJVN049_1(QWidget* parent, const QString& caption)
    : HelperDialog(caption, HelperDialogState{true, false}, parent) {
  auto* frame = new QGroupBox(QStringLiteral("Geschäftsjahre"), &SSPanBackGr());
  auto* grid = new QGridLayout(frame);
  const char* labels[] = {"Steuerbarer Reingewinn bzw. Verlust", "Dauer des Geschäftsjahres (Tage)",
                          "Satzbestimmender Reingewinn bzw. Verlust", "Total zu übertragen"};
  profit_ = amountField(frame, true);
  days_ = amountField(frame, false);
  rateSetting_ = amountField(frame, true);
  total_ = amountField(frame, true);
  // The order of this array has to match the labels above, since the row number pairs them.
  QLineEdit* fields[] = {profit_, days_, rateSetting_, total_};
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[row]), frame), row, 0);
    grid->addWidget(fields[row], row, 1);
  }
  body().addWidget(frame);

  addInput(*days_);
  // From here on a change of the days runs Ueb_Kalk(), which also writes rateSetting_ and total_,
  // so all the fields must exist before this line. The setText() on days_ below already triggers
  // it, while the profit is still empty.
  connect(days_, &QLineEdit::textChanged, this, [this] { Ueb_Kalk(); });
  const QString* days = hiddenValue(kDays);
  const core::Currency stored = days ? Val(*days) : core::Currency();
  // No stored days, or 0, show as a full year of 360, which leaves the profit unscaled.
  days_->setText(stored == core::Currency() ? QStringLiteral("360") : stored.toString());
  const std::int16_t page = helperDialogPageIndex();
  profit_->setText(mainReturn().VN.contains(page, 47) ? mainReturn().VN(page, 47) : QString());
  finishLoad();
}

QLineEdit& DLGGJVN049_1::SE(int index) const {
  if (index == 0) return *profit_;
  if (index == 3) return *rateSetting_;
  // Unlike in the two sibling dialogs, the numbers 1 and 2 have no field here.
  throw std::out_of_range("DLGGJVN049_1 has the amount fields 0 and 3");
}

void DLGGJVN049_1::Ueb_Kalk() {
  const ProratedProfit result = ProrateToYear(profit_->text(), days_->text(), mintUebergabe());
  // Writing the days fires textChanged and enters this method again. The comparison ends that: an
  // emptied field comes back as "360", the inner run gets "360" unchanged and writes no days. It
  // also spares the cursor a jump on each ordinary keystroke.
  if (result.days != days_->text()) days_->setText(result.days);
  rateSetting_->setText(result.rateSetting);
  total_->setText(result.total);
}

void DLGGJVN049_1::storeInputs() {
  if (mintUebergabe() != 1) return;
  // The total goes to the fixed cell 49, whichever field SelVD names.
  setNumeric(49, total_->text());
  StoreDaysWhileOn(mintUebergabe(), hiddenValue(kDays), days_->text());
}

}  // namespace canton
