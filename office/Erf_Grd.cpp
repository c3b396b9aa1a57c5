/*
 * Shows one of two reference tables in a grid dialog and writes edits of the currency table back
 * to the client database. RemoteLoad creates the window and calls Setup before showing it; Setup
 * lets setupCurrency or setupCashBonds build the model and then sets the captions. An edited
 * currency cell reaches storeCurrency through the callback given to the model, which finds the
 * database row through rowIds_. That list must therefore stay in the order of the model's rows.
 * The flag currency_ tells setCaptions which of the two tables is loaded.
 */
#include "office/Erf_Grd.h"

#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "office/ReferenceTableModel.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"

#include <QEvent>
#include <QMainWindow>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

#include <charconv>
#include <cmath>
#include <limits>

namespace office {
namespace {

constexpr int kOkOnly = 0;
constexpr int kCritical = 16;
constexpr int kCurrencyColumns = 5;
constexpr int kCashBondPeriods = 8;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Keeps the last two digits and pads with a zero, so 2005 and 5 both give "05".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

// The country column of the user's language.
QString countryColumn(int language) {
  switch (language) {
    case 2:
      return QStringLiteral("Land1");
    case 3:
      return QStringLiteral("Land2");
    default:
      return QStringLiteral("Land");
  }
}

// A number in the program's form: "." as decimal point, "'" between the digits allowed.
std::optional<double> programNumber(QString typed) {
  // Separators go first, wherever they stand: "1'234.50" is read as 1234.5. A comma or an
  // exponent, as in "1,5" or "1e5", fails the pattern below.
  typed.remove(QLatin1Char('\'')).remove(QLatin1Char(' '));
  static const QRegularExpression form(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
  if (!form.match(typed).hasMatch()) return std::nullopt;
  const double value = typed.toDouble();
  // A digit string too long for a double passes the pattern but has no finite value, so it is
  // refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

void message(const QString& shown, int style) { platform::dialogs().msgBoxVLM(shown, style, core::gProjekt().Caption); }

}  // namespace

QStringList CurrencyCaptions(int programYear) {
  // The table holds the rates of the year before the program year: 2024 gives captions for 2023,
  // matching the Jahr filter in setupCurrency.
  const QString taxYear = QString::number(programYear - 1);
  return {text("Land"), text("Währung"), text("Kurs") + QStringLiteral(" 31.12.") + taxYear,
          text("Mittelkurs") + QLatin1Char(' ') + taxYear, text("Pro")};
}

QStringList CashBondCaptions(int yearShort, int columns) {
  QStringList all{text("Zinssatz"),
                  QStringLiteral("1.1.") + twoDigits(yearShort) + QStringLiteral("-30.6.") + twoDigits(yearShort)};
  // Period i runs from July of year i - 1 to June of year i, counted from yearShort. For 98 the
  // first is "1.7.98-30.6.99" and the second "1.7.99-30.6.00", as twoDigits wraps at the century.
  for (int i = 1; i <= kCashBondPeriods; ++i)
    all << QStringLiteral("1.7.") + twoDigits(yearShort + i - 1) + QStringLiteral("-30.6.") + twoDigits(yearShort + i);
  all << QStringLiteral("Dec.");
  // A negative length would make mid return the whole list, hence the lower bound of 0. A count
  // above the eleven captions returns just those eleven.
  return all.mid(0, std::max(0, columns));
}

QString SingleText(float value) {
  char buffer[32];
  // Formatting as float gives "1.1" for 1.1f, where the widened double would show further digits.
  // to_chars writes no terminating zero, so the length comes from result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

Erf_Grd::Erf_Grd(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      grid_(new QTableView(this)),
      ordnen_(new core::SkinnedButton(this)),
      abbrechen_(new core::SkinnedButton(this)) {
  const core::Projekt& p = core::gProjekt();
  const core::Twips twips(*this);
  resize(twips.toPixelsX(9600), twips.toPixelsY(5400));
  shell::ApplyDialogSkin(*this, *background_);
  ordnen_->setText(p.Sprachwahl == 2   ? QStringLiteral("&Ordonner")
                   : p.Sprachwahl == 3 ? QStringLiteral("Ri&ordinare")
                                       : QStringLiteral("&Ordnen"));
  abbrechen_->setText(text("btnAbbrechen"));
  // In a dialog, Enter would otherwise press an auto-default button while the user is working in
  // the grid.
  ordnen_->setAutoDefault(false);
  abbrechen_->setAutoDefault(false);
  grid_->installEventFilter(this);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  connect(ordnen_, &QPushButton::clicked, this, [this] { Ordnen(); });
  connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
  p.CentreForm(*this);
}

Erf_Grd::~Erf_Grd() = default;

bool Erf_Grd::Setup(const QString& action) {
  action_ = action.toUpper();
  // Once a table is loaded, a further call reads nothing again.
  if (setupDone_) return true;
  bool shown = false;
  if (action_ == QLatin1String("WHRG")) shown = setupCurrency();
  else if (action_ == QLatin1String("KOBL")) shown = setupCashBonds();
  if (!shown) return false;
  setCaptions();
  // Set last, so that eventFilter leaves the captions alone until a model is in place.
  setupDone_ = true;
  return true;
}

bool Erf_Grd::setupCurrency() {
  currency_ = true;
  setWindowTitle(text("Währungstabelle"));
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return false;
  const core::Projekt& p = core::gProjekt();
  const QString land = countryColumn(p.Sprachwahl);
  // The column name comes from the fixed list above, never from input.
  auto rows = db->select(QStringLiteral("SELECT rowid, \"") + land +
                             QStringLiteral("\", \"Whrg\", \"Kurs\", \"Mittelkurs\", \"Pro\" FROM \"WAEHRUNG_Def\" "
                                            "WHERE \"Jahr\" = ? ORDER BY \"") +
                             land + QLatin1Char('"'),
                         {p.Year() - 1});
  if (!rows.ok()) {
    message(rows.error().description(), kCritical);
    return false;
  }
  std::vector<QVariantList> values;
  // The rowid is taken off the front of the row and kept at the same position in rowIds_. The five
  // values left line up with the model's columns, country first.
  for (QVariantList& row : rows.value().rows) {
    rowIds_.push_back(row.takeFirst().toLongLong());
    values.push_back(std::move(row));
  }
  model_ = new ReferenceTableModel(
      std::move(values), kCurrencyColumns,
      [](int column, const QVariant& value) -> QString {
        if (value.isNull()) return {};
        // The two rate columns are shown in single precision, the form in which storeCurrency
        // saves them.
        if (column == 2 || column == 3) return SingleText(value.toFloat());
        return value.toString();
      },
      this);
  model_->setStore([this](int row, int column, const QString& typed) { return storeCurrency(row, column, typed); });
  grid_->setModel(model_);
  return true;
}

// Checks and converts the typed text, writes it to the database in a transaction and returns the
// converted value. An empty result means nothing was accepted, whether the input or the database
// was the reason.
std::optional<QVariant> Erf_Grd::storeCurrency(int row, int column, const QString& typed) {
  static const char* const columns[kCurrencyColumns] = {nullptr, "Whrg", "Kurs", "Mittelkurs", "Pro"};
  const QString name = column == 0 ? countryColumn(core::gProjekt().Sprachwahl) : QString::fromLatin1(columns[column]);
  QVariant value;
  if (column >= 2) {
    const std::optional<double> number = programNumber(typed);
    // The unit must be a whole number of at most 32767 either way: "100" passes, "100.5" and
    // "40000" do not. The other number columns skip this test.
    const bool whole = column != 4 || (number && *number == std::trunc(*number) && std::fabs(*number) <= 32767);
    // Rates must fit a float, since they are narrowed to one below.
    const bool single = column == 4 || (number && std::fabs(*number) <= std::numeric_limits<float>::max());
    // Clearing a number cell stores NULL. This has to be tested before the number check, which
    // would refuse empty text as not a number.
    if (typed.trimmed().isEmpty()) {
      value = QVariant();
    } else if (!number || !whole || !single) {
      message(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() + QStringLiteral(": \"") + typed +
                  QStringLiteral("\" ") + text("ist keine gültige Zahl."),
              kOkOnly);
      return std::nullopt;
    } else if (column == 4) {
      value = static_cast<int>(*number);
    } else {
      // The detour through float drops the digits a single cannot hold, so the stored value and
      // the one SingleText shows agree.
      value = static_cast<double>(static_cast<float>(*number));
    }
  } else {
    value = typed.trimmed();
  }
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return std::nullopt;
  auto transaction = platform::Transaction::begin(*db);
  if (!transaction.ok()) {
    message(transaction.error().description(), kCritical);
    return std::nullopt;
  }
  // A column name cannot be bound as a parameter, so it is joined in from the fixed names above;
  // the value and the rowid are bound.
  auto updated = db->execute(QStringLiteral("UPDATE \"WAEHRUNG_Def\" SET \"") + name + QStringLiteral("\" = ? WHERE rowid = ?"),
                             {value, rowIds_.at(static_cast<std::size_t>(row))});
  if (!updated.ok()) {
    message(updated.error().description(), kCritical);
    return std::nullopt;
  }
  if (auto committed = transaction.value().commit(); !committed.ok()) {
    message(committed.error().description(), kCritical);
    return std::nullopt;
  }
  return value;
}

bool Erf_Grd::setupCashBonds() {
  currency_ = false;
  setWindowTitle(text("Kassenobligationen"));
  const QString file = core::gProjekt().Kursdb;
  const QString table = QStringLiteral("Kassen");
  // Shows the reason with file and table name and returns false, so that a failing step can return
  // its result directly.
  const auto refuse = [&](const QString& why) {
    message(file + QStringLiteral(" (") + table + QStringLiteral("): ") + why, kCritical);
    return false;
  };
  if (file.trimmed().isEmpty() || !shell::fileExists(file)) return refuse(text("Datei nicht gefunden"));
  auto opened = platform::Database::open(file, {false, true});
  if (!opened.ok()) return refuse(opened.error().description());
  priceList_ = std::move(opened.value());
  auto found = priceList_->findTable(table);
  if (!found.ok()) return refuse(found.error().description());
  if (!found.value()) return refuse(text("Tabelle nicht gefunden"));
  auto rows = priceList_->select(QStringLiteral("SELECT * FROM \"") + *found.value() + QLatin1Char('"'));
  if (!rows.ok()) return refuse(rows.error().description());
  // The table is read with whatever columns it has; this count later decides how many captions
  // CashBondCaptions delivers.
  const int columns = static_cast<int>(rows.value().columns.size());
  // No store callback is set on this model, unlike the one in setupCurrency.
  model_ = new ReferenceTableModel(
      std::move(rows.value().rows), columns,
      [](int, const QVariant& value) -> QString {
        if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return value.toString();
      },
      this);
  grid_->setModel(model_);
  return true;
}

void Erf_Grd::setCaptions() {
  if (!model_) return;
  const core::Projekt& p = core::gProjekt();
  if (currency_) {
    model_->setCaptions(CurrencyCaptions(p.Year()));
    // The first column takes what five sevenths leave, rounding remainder included: at a width of
    // 705 a seventh is 100, the country gets 205 and the other four get 100 each.
    const int seventh = width() / 7;
    grid_->setColumnWidth(0, width() - 5 * seventh);
    for (int column = 1; column < kCurrencyColumns; ++column) grid_->setColumnWidth(column, seventh);
  } else {
    model_->setCaptions(CashBondCaptions(p.YearShort(), model_->columnCount()));
  }
}

void Erf_Grd::Ordnen() {
  setCaptions();
  grid_->setFocus();
}

bool Erf_Grd::eventFilter(QObject* watched, QEvent* event) {
  // Captions and widths are renewed whenever the grid gains the focus; the event is then passed
  // on, so the grid still handles it.
  if (watched == grid_ && event->type() == QEvent::FocusIn && setupDone_) setCaptions();
  return QDialog::eventFilter(watched, event);
}

void Erf_Grd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const core::Twips twips(*this);
  const int margin = twips.toPixelsX(120);
  const int buttonHeight = twips.toPixelsY(375);
  const int buttonWidth = twips.toPixelsX(1500);
  background_->setGeometry(0, 0, width(), height());
  // Three margins are taken off the height: above the grid, between grid and buttons, and below
  // the buttons. With a height of 360, a margin of 8 and buttons of 25, the grid is 311 high and
  // the buttons start at 327.
  grid_->setGeometry(margin, margin, width() - 2 * margin, height() - 3 * margin - buttonHeight);
  const int top = height() - margin - buttonHeight;
  ordnen_->setGeometry(margin, top, buttonWidth, buttonHeight);
  abbrechen_->setGeometry(width() - margin - buttonWidth, top, buttonWidth, buttonHeight);
}

void RemoteLoad(const QString& action, bool modal) {
  const QString key = action.toUpper();
  if (key != QLatin1String("WHRG") && key != QLatin1String("KOBL")) return;
  auto* window = new Erf_Grd(core::gProjekt().hwnd.data());
  // The window deletes itself when closed, so the pointer must not be used after exec or show. If
  // Setup fails it was never shown or closed, and is deleted by hand below.
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (!window->Setup(key)) {
    delete window;
    return;
  }
  if (modal) window->exec();
  else window->show();
}

}  // namespace office
