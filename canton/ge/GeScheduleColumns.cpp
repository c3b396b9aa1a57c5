// The columns of the Geneva schedules that the user does not type: differences, running
// numbers, and on the allocation sheets each item's split over the cantons or communes of the
// open sheet, computed in the schedule window's grid after every change.
#include "canton/ge/GeCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"

#include "core/DayCounts.h"
#include "core/Dates.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QDate>

#include <array>
#include <initializer_list>
#include <optional>

namespace canton::ge {
namespace {

using core::Currency;
using core::ScheduleGridAccess;

constexpr int kRowsPerSheet = 5;
constexpr int kA = 0;
const Currency kYear360 = Currency::fromInt(360);

bool isOneOf(const QString& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == QLatin1String(k)) return true;
  return false;
}

void put(ScheduleGridAccess& grid, int row, int col, Currency amount) {
  grid.setTextMatrix(row, col, core::RmNull(QVariant::fromValue(amount)));
}

// The last entry row; most treatments leave the grid's last (input) row out.
int lastEntryRow(const ScheduleGridAccess& grid) { return grid.Rows() - 2; }

void differences(ScheduleGridAccess& grid, int last, int target, int minuend, int subtrahend) {
  for (int row = grid.FixedRows(); row <= last; ++row)
    put(grid, row, target, gridValue(grid, row, minuend) - gridValue(grid, row, subtrahend));
}

// The securities list: its running number only on rows that hold anything, the input row too.
void securitiesList(ScheduleGridAccess& grid) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 1; ++row) {
    put(grid, row, 7, gridValue(grid, row, 5) - gridValue(grid, row, 6));
    QString joined;
    for (int col = 1; col <= 9; ++col) joined += grid.TextMatrix(row, col).trimmed();
    grid.setTextMatrix(row, 10, joined.isEmpty() ? QString() : QString::number(row - grid.FixedRows() + 1));
  }
}

void numberedList(ScheduleGridAccess& grid, int first) {
  for (int row = grid.FixedRows(); row <= lastEntryRow(grid); ++row) {
    put(grid, row, 7, gridValue(grid, row, 5) - gridValue(grid, row, 6));
    grid.setTextMatrix(row, 10, QString::number(row - grid.FixedRows() + first));
  }
}

QString masterText(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) ? core::feldText(name) : QString();
}

Currency days360(const QString& start, const QString& end) {
  return Currency::fromInt(core::FnAnzahlTage(start, end, kYear360));
}

// The days of the business year in a year of 360 days; a year begun before the tax period
// counts its two parts; a start in no recognised year gives 360.
Currency businessYearDays() {
  const QString start = masterText("BeginnGJahr");
  const QString end = masterText("EndeGJahr");
  const int year = core::gProjekt().Year();
  const QString startYear = start.right(4);
  Currency days;
  if (startYear == QString::number(year - 1)) {
    days = days360(start, end);
  } else if (startYear == QString::number(year - 2)) {
    days = days360(start, QStringLiteral("31.12.") + QString::number(year - 2)) +
           days360(QStringLiteral("01.01.") + QString::number(year - 1), end);
  }
  return days == Currency() ? kYear360 : days;
}

// A date of page A rewritten as "DD.MM.YYYY"; a text that is no date becomes empty.
QString normalisedDate(QString& field) {
  if (field.trimmed().isEmpty()) {
    field.clear();
    return {};
  }
  const QString date = core::Is_Datum(field, true, QString(), QStringLiteral("DD.MM.YYYY"), 1);
  field = QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid() ? date : QString();
  return field;
}

// The allocation schedules: item numbers, sums of shares and the open sheet's shares.
class AllocationList {
 public:
  explicit AllocationList(ScheduleGridAccess& grid)
      : grid_(grid), firstShare_(5 + kRowsPerSheet * sheetNumber()), yearDays_(businessYearDays()) {}

  void run(bool secondList) {
    for (int row = grid_.FixedRows(); row <= lastEntryRow(grid_); ++row) {
      grid_.setTextMatrix(row, 1, QString::number(row - grid_.FixedRows() + 1));
      const QString type = grid_.TextMatrix(row, 2).trimmed();
      if (type == QLatin1String(secondList ? "A" : "AL")) {
        sumOfShares(row);
      } else if (type == QLatin1String("AS") || (secondList && type == QLatin1String("S"))) {
        for (int k = 0; k < kRowsPerSheet; ++k) attachedShare(row, k);
      } else if (secondList && type == QLatin1String("%")) {
        for (int k = 0; k < kRowsPerSheet; ++k) percentShare(row, k);
      }
    }
  }

 private:
  // The third character of the open sheet's group: 1 to 3 for the further sheets, 0 for the
  // first sheet, whose third character is a letter.
  static int sheetNumber() {
    const QString digit = core::gTaxForm().DBField.mid(2, 1);
    bool ok = false;
    const int number = digit.toInt(&ok);
    return ok && number >= 0 && number <= 3 ? number : 0;
  }

  void sumOfShares(int row) {
    Currency sum;
    for (int col = 5; col <= grid_.Cols() - 1; ++col) sum += gridValue(grid_, row, col);
    grid_.setTextMatrix(row, 4, QString());
    put(grid_, row, 4, sum);
  }

  // The days of attachment of row k of the open sheet; nothing for a row not ticked or
  // without both dates. Its dates are written out on the page the first time.
  const std::optional<Currency>& attachment(int k) {
    std::optional<std::optional<Currency>>& known = attachments_[static_cast<std::size_t>(k)];
    if (known) return *known;
    core::ValueArray& va = core::VA();
    known.emplace();
    if (va(kA, 7 + k) != QString(QChar(252))) return *known;
    const QString start = normalisedDate(va(kA, 12 + k));
    const QString end = normalisedDate(va(kA, 17 + k));
    if (!start.isEmpty() && !end.isEmpty()) *known = days360(start, end);
    return *known;
  }

  void attachedShare(int row, int k) {
    const int col = firstShare_ + k;
    const std::optional<Currency>& days = attachment(k);
    if (!days) {
      grid_.setTextMatrix(row, col, QString());
      return;
    }
    put(grid_, row, col, core::AufRunden(gridValue(grid_, row, 4) * *days / yearDays_));
  }

  void percentShare(int row, int k) {
    const QString amount = core::RmNull(QVariant::fromValue(gridValue(grid_, row, 4)));
    const QString share = core::FN_Prozent_Von(amount, core::VR()(kA, 7 + k), 9, 0);
    grid_.setTextMatrix(row, firstShare_ + k, core::RmNull(share));
  }

  ScheduleGridAccess& grid_;
  const int firstShare_;
  const Currency yearDays_;
  std::array<std::optional<std::optional<Currency>>, kRowsPerSheet> attachments_;
};

}  // namespace

void GeCantonLayer::AufstellungUebertrag(const QString& key, ScheduleGridAccess* grid) {
  if (!grid) return;
  if (isOneOf(key, {"WJVWJAVA002", "WJVWJAVA017", "WJVWJAVA026"})) {
    differences(*grid, lastEntryRow(*grid), 6, 4, 5);
  } else if (key == QLatin1String("WJVWJAVN065")) {
    securitiesList(*grid);
  } else if (key == QLatin1String("WJVWJAVN105")) {
    numberedList(*grid, 1000);
  } else if (key == QLatin1String("WJVWJAVN145")) {
    numberedList(*grid, 10000);
  } else if (isOneOf(key, {"EALEAAVA074", "VALVAAVA074", "EBLEBAVA065", "VBLVBAVA065"})) {
    if (!core::gProjekt().FD) AllocationList(*grid).run(false);
  } else if (isOneOf(key, {"EALEAAVA068", "VALVAAVA068", "EBLEBAVA063", "VBLVBAVA063"})) {
    if (!core::gProjekt().FD) AllocationList(*grid).run(true);
  } else {
    core::federalForms().FormatFederalGridAmounts(key, grid);
  }
}

}  // namespace canton::ge
