#pragma once

#include "platform/Database.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace office {

class ReferenceTableModel;

// The captions of the currency table for the program year: country, currency, the rate at
// the end of the tax year, the average rate of the tax year and the unit.
QStringList CurrencyCaptions(int programYear);
// The captions of the first `columns` columns of the cash-bond table: the interest rate, the
// first half year, eight years from 1 July to 30 June and "Dec."; years with two digits.
QStringList CashBondCaptions(int yearShort, int columns);
// The shortest text that reads back as the same single-precision value.
QString SingleText(float value);

// The reference-table grid window: the currency table of the tax year (editable, each change
// stored when its cell is left) or the cash-bond table of the price list (read-only).
class Erf_Grd final : public QDialog {
  Q_OBJECT

 public:
  explicit Erf_Grd(QWidget* parent = nullptr);
  ~Erf_Grd() override;

  // Opens the table of the action ("WHRG" or "KOBL"); false when there is none to show (the
  // user has been told why).
  bool Setup(const QString& action);
  const QString& action() const { return action_; }
  // Captions and widths anew (the first button).
  void Ordnen();

  QTableView& grid() { return *grid_; }
  ReferenceTableModel* model() const { return model_; }
  core::SkinnedButton& ordnenButton() { return *ordnen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool setupCurrency();
  bool setupCashBonds();
  void setCaptions();
  std::optional<QVariant> storeCurrency(int row, int column, const QString& text);

  core::BackgroundPanel* background_;
  QTableView* grid_;
  core::SkinnedButton* ordnen_;
  core::SkinnedButton* abbrechen_;
  ReferenceTableModel* model_ = nullptr;
  QString action_;
  bool currency_ = false;
  bool setupDone_ = false;
  std::vector<qint64> rowIds_;
  // The price list's own read-only connection, closed with the window.
  std::optional<platform::Database> priceList_;
};

// Opens the window for the action, modally when asked; "GMDS", "RUECK" and "TRANSDB" open
// nothing.
void RemoteLoad(const QString& action, bool modal);

}  // namespace office
