/*
 * Runs a pocket calculator whose shown number is converted at the same time into francs at a
 * chosen currency's rate. Buttons and keyboard both end in press, which hands the key to
 * RechnerState and then has updateConversion refresh the read-out and the franc amount.
 * RechnerState knows no widgets: it keeps the entry as text and reports a division by zero through
 * a callback. The constructor builds the controls, and Form_Load must follow to fill in texts,
 * rates and the remembered choice. Closing stores currency and rate mode; saving can also write
 * the amount into the current form field.
 */
#include "shell/Rechner.h"

#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/DataCombo.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/PageCurrentField.h"
#include "platform/Dialogs.h"
#include "shell/PageLifecycle.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace shell {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QString divisionMessage() {
  switch (core::gProjekt().Sprachwahl) {
    case 2: return QStringLiteral("C'est impossible de diviser par zéro!");
    case 3: return QStringLiteral("Impossibile dividere con zero!");
    default: return QStringLiteral("Durch Null kann nicht dividiert werden!");
  }
}

int rateYear() { return core::gProjekt().Year() - 1; }

// The condition is pasted into the SQL text, so it must be a constant of the code; only the year
// is bound. A database that is not open and a failed query both look like a year without rows.
std::vector<QVariantList> rateRows(const QString& where, int year) {
  auto& db = core::gKundeDB();
  if (!db) return {};
  auto rows = db->select(QStringLiteral("SELECT Whrg, Kurs, Mittelkurs, Pro FROM WAEHRUNG_Def WHERE Jahr = ? AND ") + where +
                             QStringLiteral(" ORDER BY Whrg"),
                         {year});
  return rows.ok() ? std::move(rows).value().rows : std::vector<QVariantList>{};
}

// The rows of the condition for the rate year, or the year before when it has none.
void addRates(QList<RateRow>& list, const QString& where) {
  std::vector<QVariantList> rows = rateRows(where, rateYear());
  // Each call falls back by itself, so EUR and USD may come from the earlier year while the other
  // currencies come from the rate year, or the reverse.
  if (rows.empty()) rows = rateRows(where, rateYear() - 1);
  for (const QVariantList& row : rows) {
    RateRow rate;
    rate.code = row.value(0).toString().trimmed();
    rate.rate = row.value(1).toFloat();
    rate.average = row.value(2).toFloat();
    rate.unit = row.value(3).toFloat();
    list << rate;
  }
}

const QString kSettingsKeyName = QStringLiteral("Währung");
const QString kModeName = QStringLiteral("WährungModus");

}  // namespace

double leadingNumber(const QString& text) {
  qsizetype end = 0;
  const QString t = text.trimmed();
  if (end < t.size() && (t.at(end) == QLatin1Char('-') || t.at(end) == QLatin1Char('+'))) ++end;
  bool digits = false;
  while (end < t.size() && t.at(end).isDigit()) ++end, digits = true;
  if (end < t.size() && t.at(end) == QLatin1Char('.')) {
    ++end;
    while (end < t.size() && t.at(end).isDigit()) ++end, digits = true;
  }
  if (!digits) return 0;
  return t.left(end).toDouble();
}

QString numberText(double value) {
  // Fifteen digits hide the binary remainder of sums: 0.1 + 0.2 shows as 0.3, not as
  // 0.30000000000000004.
  QString text = QString::number(value, 'g', 15);
  if (text.contains(QLatin1Char('e'))) return text.toUpper();
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString centsText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0.00");
  // The decimals shrink as the whole part grows, which keeps about 15 significant digits. 1.005
  // gets 14 decimals and reads 1.00500000000000, although the stored double lies just below it,
  // and so becomes 1.01.
  const QString text = QString::number(value, 'f', 15 - std::max(0, static_cast<int>(std::floor(std::log10(std::fabs(value) + 1))) + 1));
  const bool negative = text.startsWith(QLatin1Char('-'));
  const QString digits = negative ? text.mid(1) : text;
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  QString whole = point < 0 ? digits : digits.left(point);
  QString fraction = point < 0 ? QString() : digits.mid(point + 1);
  // Padding to three places makes sure that the third decimal, which decides the rounding, exists
  // even for a whole number.
  fraction = (fraction + QStringLiteral("000")).left(3);
  // Whole cents, rounded half away from zero on the third decimal.
  qint64 cents = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
  if (fraction.at(2) >= QLatin1Char('5')) ++cents;
  // A negative value that rounds to nothing loses its sign: -0.004 gives "0.00", while -0.005
  // gives "-0.01".
  const QString sign = negative && cents != 0 ? QStringLiteral("-") : QString();
  return sign + QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The display keeps a trailing point while whole digits are typed, so each goes in before it: "7."
// and then 5 gives "75.". After the decimal point digits are appended. Any last input other than
// NUMS starts a new number.
void RechnerState::digit(int d) {
  if (display_.size() > 24) return;
  if (last_ != QStringLiteral("NUMS")) {
    display_ = QStringLiteral(".");
    decimal_ = false;
  }
  if (decimal_) display_ += QString::number(d);
  else display_ = display_.section(QLatin1Char('.'), 0, 0) + QString::number(d) + QLatin1Char('.');
  // The entry was restarted above, so a waiting minus has to be put back in front: minus and then
  // 5 gives "-5.".
  if (last_ == QStringLiteral("NEG")) display_ = QLatin1Char('-') + display_;
  last_ = QStringLiteral("NUMS");
}

// Inside a number only the flag changes, since the display already holds the point, and a second
// press has no further effect. Otherwise the entry starts at "0.", with a waiting minus kept.
void RechnerState::decimalPoint() {
  if (last_ == QStringLiteral("NEG")) display_ = QStringLiteral("-0.");
  else if (last_ != QStringLiteral("NUMS")) display_ = QStringLiteral("0.");
  decimal_ = true;
  last_ = QStringLiteral("NUMS");
}

void RechnerState::clear() {
  display_ = QStringLiteral("0.");
  first_ = 0;
  second_ = 0;
  decimal_ = false;
  count_ = 0;
  last_ = QStringLiteral("NONE");
  pending_ = QStringLiteral(" ");
}

// The first operand, the operand count and the waiting operator stay, so 5 + 3 CE 4 = gives 9.
void RechnerState::clearEntry() {
  display_ = QStringLiteral("0.");
  decimal_ = false;
  last_ = QStringLiteral("CE");
}

// An operator is applied only when the next one arrives. In 7 - 3 = the minus stores 7 and waits
// in pending_; "=" then finds count_ at 2, computes 4 and sets count_ back to 1, so that the
// result is the first operand of what follows. There is no precedence: 2 + 3 X 4 = gives 20.
void RechnerState::op(const QString& o) {
  const QString t = display_;
  // Only a freshly typed number counts as an operand, so pressing + and then X merely replaces the
  // waiting operator.
  if (last_ == QStringLiteral("NUMS")) ++count_;
  if (count_ == 0) {
    if (o == QStringLiteral("-") && last_ != QStringLiteral("NEG")) {
      display_ = QLatin1Char('-') + display_;
      last_ = QStringLiteral("NEG");
    }
  } else if (count_ == 1) {
    first_ = leadingNumber(display_);
    // A minus directly after another operator is the sign of the next number: in 6 X - 2 = the X
    // stays pending and the result is -12. After "=" it subtracts from the result instead.
    if (o == QStringLiteral("-") && last_ != QStringLiteral("NUMS") && pending_ != QStringLiteral("=")) {
      display_ = QStringLiteral("-");
      last_ = QStringLiteral("NEG");
    }
  } else if (count_ == 2) {
    second_ = leadingNumber(t);
    if (pending_ == QStringLiteral("+")) {
      first_ += second_;
    } else if (pending_ == QStringLiteral("-")) {
      first_ -= second_;
    } else if (pending_ == QStringLiteral("X") || pending_ == QStringLiteral("%")) {
      const double product = second_ * first_;
      // A product too large for a double is dropped and the first operand stays.
      if (std::isfinite(product)) first_ = product;
    } else if (pending_ == QStringLiteral("/")) {
      // The dividend is kept, so 8 / 0 = warns and shows 8 again.
      if (second_ == 0) {
        if (warn) warn(divisionMessage());
      } else {
        first_ /= second_;
      }
    } else if (pending_ == QStringLiteral("=")) {
      // A number typed after "=" begins a new calculation and replaces the old result.
      first_ = second_;
    }
    display_ = numberText(first_);
    count_ = 1;
  }
  // A sign must leave pending_ alone, or it would overwrite the operator it follows.
  if (last_ != QStringLiteral("NEG")) {
    last_ = QStringLiteral("OPS");
    pending_ = o;
  }
}

void RechnerState::percent() {
  // The waiting operation is completed first, so 200 X 5 % computes 1000 and then shows 10.00.
  op(QStringLiteral("="));
  display_ = centsText(leadingNumber(display_) / 100);
  last_ = QStringLiteral("Ops");
  pending_ = QStringLiteral("%");
  ++count_;
  decimal_ = true;
}

// CHF is put in at rate 1 and excluded from the queries, so it appears once and the list is not
// empty even without a database.
QList<RateRow> FillRateList() {
  QList<RateRow> list{RateRow{QStringLiteral("CHF"), 1, 1, 1}};
  addRates(list, QStringLiteral("Whrg IN ('EUR', 'USD')"));
  addRates(list, QStringLiteral("Whrg NOT IN ('USD', 'EUR', 'CHF')"));
  return list;
}

double unitRate(const RateRow& row, bool closingRate) {
  // Rates may be quoted for several units: 0.65 for 100 units gives 0.0065 for one. A unit of zero
  // counts as 1, which avoids dividing by zero.
  const float unit = std::trunc(row.unit) == 0 ? 1.0F : std::trunc(row.unit);
  return static_cast<double>(closingRate ? row.rate : row.average) / static_cast<double>(unit);
}

Rechner::Rechner(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  state_.warn = [](const QString& message) { platform::dialogs().msgBoxVLM(message, 48, core::gProjekt().Caption); };
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* background = new core::BackgroundPanel(this);
  outer->addWidget(background);
  auto* layout = new QVBoxLayout(background);
  auto* frame = new QGroupBox(background);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* modes = new QVBoxLayout(frame);
  for (int i = 0; i < 2; ++i) {
    modes_[static_cast<std::size_t>(i)] = new QRadioButton(frame);
    modes->addWidget(modes_[static_cast<std::size_t>(i)]);
    connect(modes_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this] { updateConversion(); });
  }
  layout->addWidget(frame);
  readOut_ = new QLabel(background);
  readOut_->setObjectName(QStringLiteral("ReadOut"));
  readOut_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  readOut_->setFrameShape(QFrame::Panel);
  readOut_->setFrameShadow(QFrame::Sunken);
  readOut_->setAutoFillBackground(true);
  layout->addWidget(readOut_);
  auto* conversion = new QHBoxLayout;
  cmbo_ = new QComboBox(background);
  cmbo_->setObjectName(QStringLiteral("cmbo"));
  auto* view = new QTableView(cmbo_);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->hide();
  cmbo_->setView(view);
  connect(cmbo_, &QComboBox::currentIndexChanged, this, [this] { updateConversion(); });
  result_ = new QLabel(background);
  result_->setObjectName(QStringLiteral("Ergebnis"));
  result_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  conversion->addWidget(cmbo_);
  conversion->addWidget(result_, 1);
  conversion->addWidget(new QLabel(QStringLiteral("CHF"), background));
  layout->addLayout(conversion);
  auto* keys = new QGridLayout;
  // The space in " CE" belongs to the key name that press compares; only the caption is trimmed.
  // The null entry is the cell covered by the double-width 0.
  const char* rows[4][5] = {{"7", "8", "9", "C", " CE"}, {"4", "5", "6", "+", "-"}, {"1", "2", "3", "X", "/"}, {"0", nullptr, ".", "=", "%"}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      if (rows[r][c] == nullptr) continue;
      const QString key = QString::fromLatin1(rows[r][c]);
      auto* button = new QPushButton(key.trimmed(), background);
      button->setFocusPolicy(Qt::TabFocus);
      keys->addWidget(button, r, c, 1, key == QStringLiteral("0") ? 2 : 1);
      connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
      if (key == QStringLiteral("=")) equals_ = button;
    }
  }
  layout->addLayout(keys);
  auto* buttons = new QHBoxLayout;
  // Button 1 stands on the left and button 0 on the right; the index, not the position, tells the
  // click handler which one it was.
  for (int i : {1, 0}) {
    auto* button = new core::SkinnedButton(background);
    button->setMinimumSize(100, 28);
    buttons->addWidget(button);
    if (i == 1) buttons->addStretch();
    connect(button, &QPushButton::clicked, this, [this, i] { cmdOkEnd_Click(i); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  layout->addLayout(buttons);
  background->setPicture(core::LoadSkinBitmap(core::gProjekt().Bgrdpic()));
  // Every key reaches the window first, whichever control has the focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  // 3672 x 4548 twips at 15 twips per pixel.
  setFixedSize(245, 303);
}

void Rechner::Form_Load() {
  const int year = rateYear();
  setWindowTitle(text("Rechner"));
  findChild<QGroupBox*>(QStringLiteral("Frame1"))->setTitle(text("Fremdwährungskurs"));
  modes_[0]->setText(text("am") + QStringLiteral(" 31.12.") + QString::number(year));
  modes_[1]->setText(text("Jahresmittel") + QLatin1Char(' ') + QString::number(year));
  buttons_[1]->setText(core::PullAmpersand(text("btnSpeichern")));
  buttons_[0]->setText(core::PullAmpersand(text("btnAbbrechen")));
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);

  const core::RegKeys& keys = core::regKeys();
  const QString mode = core::ReadRegValue(keys.gRegKeyRoot, kModeName, QStringLiteral("-1"));
  const QString remembered = core::ReadRegValue(keys.gRegKeyRoot, kSettingsKeyName, QStringLiteral("CHF"));

  // The list has to be filled before the model is set, because setting the model can select a row
  // and run updateConversion, which looks that row up in rates_. List and model must keep the same
  // order.
  rates_ = FillRateList();
  auto* model = new QStandardItemModel(0, 4, cmbo_);
  model->setHorizontalHeaderLabels({text("Währung"), text("Kurs"), text("Mittelkurs"), text("Pro")});
  for (const RateRow& row : rates_) {
    model->appendRow({new QStandardItem(row.code), new QStandardItem(numberText(row.rate)), new QStandardItem(numberText(row.average)),
                      new QStandardItem(numberText(row.unit))});
  }
  QFont small = cmbo_->font();
  small.setPointSize(8);
  cmbo_->view()->setFont(small);
  cmbo_->setModel(model);
  // A remembered currency that is no longer listed falls back to row 0, CHF.
  int chosen = 0;
  for (int i = 0; i < std::min<int>(500, static_cast<int>(rates_.size())); ++i) {
    if (rates_[i].code == remembered) {
      chosen = i;
      break;
    }
  }
  cmbo_->setCurrentIndex(chosen);
  // "-1" stands for the closing rate; any other stored value selects the yearly average.
  modes_[mode == QStringLiteral("-1") ? 0 : 1]->setChecked(true);
  updateConversion();
  equals_->setFocus();
}

// Text that matches none of the named keys goes to op as an operator, so callers must pass a key
// name from the button grid.
void Rechner::press(const QString& key) {
  if (key.size() == 1 && key.at(0).isDigit()) {
    state_.digit(key.at(0).digitValue());
    equals_->setFocus();
  } else if (key == QStringLiteral(".")) {
    state_.decimalPoint();
  } else if (key == QStringLiteral("C")) {
    state_.clear();
  } else if (key == QStringLiteral(" CE")) {
    state_.clearEntry();
  } else if (key == QStringLiteral("%")) {
    state_.percent();
  } else {
    state_.op(key);
    if (key == QStringLiteral("=")) buttons_[1]->setFocus();
    else equals_->setFocus();
  }
  updateConversion();
}

void Rechner::updateConversion() {
  readOut_->setText(state_.display());
  const int row = cmbo_->currentIndex();
  const bool closing = modes_[0]->isChecked();
  if (auto* view = qobject_cast<QTableView*>(cmbo_->view())) {
    view->setColumnHidden(1, !closing);
    view->setColumnHidden(2, closing);
  }
  // Without a valid row the rate is 1. Rounding to cents also absorbs the inaccuracy of the float
  // rates: 200 at 0.95 computes to about 189.999998 and shows 190.00.
  const double rate = row >= 0 && row < rates_.size() ? unitRate(rates_[row], closing) : 1.0;
  result_->setText(centsText(leadingNumber(state_.display()) * rate));
}

void Rechner::cmdOkEnd_Click(int index) {
  // The amount is read back from the label, so what is copied or entered is the rounded value on
  // the screen, without trailing zeros: 190.00 becomes 190. Both buttons copy it; 0 leaves the
  // clipboard as it was.
  const double amount = leadingNumber(result_->text());
  if (amount != 0) QGuiApplication::clipboard()->setText(numberText(amount));
  const core::Projekt& p = core::gProjekt();
  if (index == 1 && amount != 0 && tag_ != QStringLiteral("Assistent") && p.FB && core::gTaxForm().FormStyle < 2) {
    forms::Formular* page = pageWindow();
    const forms::Eingaben* field = forms::currentField();
    if (page != nullptr && field != nullptr) {
      // The flag is raised before the text changes and lowered after FeldClicken, so that both run
      // under it.
      page->setKeyPressed(true);
      if (page->bolComboIsVisible()) page->comboControl()->setEditText(numberText(amount));
      else page->editControl()->setText(numberText(amount));
      // The argument joins the last character of the field's name and its three-digit index, such
      // as "B007" for a name ending in B and index 7.
      page->FeldClicken(field->Name.right(1) + QStringLiteral("%1").arg(field->Index, 3, 10, QLatin1Char('0')));
      page->setKeyPressed(false);
    }
  }
  close();
}

void Rechner::storeSettings() {
  // Closing a visible window comes here twice, from closeEvent and from done, which
  // QDialog::closeEvent reaches through reject. The flag lets only the first call write.
  if (stored_) return;
  stored_ = true;
  const core::RegKeys& keys = core::regKeys();
  const int row = cmbo_->currentIndex();
  core::WriteRegValue(platform::Hive::CurrentUser, keys.gRegKeyRoot, kSettingsKeyName,
                      row >= 0 && row < rates_.size() ? rates_[row].code : QStringLiteral("CHF"));
  core::WriteRegValue(platform::Hive::CurrentUser, keys.gRegKeyRoot, kModeName, modes_[0]->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void Rechner::closeEvent(QCloseEvent* event) {
  storeSettings();
  QDialog::closeEvent(event);
}

void Rechner::done(int result) {
  storeSettings();
  QDialog::done(result);
}

bool Rechner::eventFilter(QObject* watched, QEvent* event) {
  // Key presses are taken from the child controls, so Tab, arrows or Return do not act on the
  // focused one. The currency list's view is exempt and keeps its own keyboard handling.
  if (event->type() == QEvent::KeyPress && watched != cmbo_->view()) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Rechner::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  const QString produced = event->text();
  QString key;
  // Keys are turned into the names that press expects. Backspace clears the whole entry, not one
  // digit, and Return with Shift does nothing.
  switch (event->key()) {
    case Qt::Key_Backspace: key = QStringLiteral(" CE"); break;
    case Qt::Key_Delete: key = QStringLiteral("C"); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!shift) key = QStringLiteral("=");
      break;
    default:
      if (keypad) {
        if (produced == QStringLiteral("*")) key = QStringLiteral("X");
        else if (QStringLiteral("+-/.0123456789").contains(produced) && produced.size() == 1) key = produced;
      } else if (produced.size() == 1) {
        // The Swiss main row: Shift+0 "=", Shift+1 "+", Shift+3 "*", Shift+5 "%", Shift+7 "/".
        const QChar c = produced.at(0);
        if (c.isDigit()) key = produced;
        else if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('%') || c == QLatin1Char('/') ||
                 c == QLatin1Char('-') || c == QLatin1Char('.'))
          key = produced;
        else if (c == QLatin1Char('*')) key = QStringLiteral("X");
      }
  }
  // Unknown keys are accepted without effect and the base class is not called, so Escape does not
  // close the window.
  if (!key.isEmpty()) press(key);
  event->accept();
}

}  // namespace shell
