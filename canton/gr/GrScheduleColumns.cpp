// The columns of the Graubünden schedules that the user does not type: the net yield of the
// real estate, the partners' shares, the capital gains on participations and the book values
// of the depreciation list, computed in the schedule window's grid after every change.
#include "canton/gr/GrCantonLayer.h"

#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"

#include <QRegularExpression>

namespace canton::gr {
namespace {

using core::Currency;
using core::ScheduleGridAccess;

constexpr int kB = 1;
constexpr int kC = 2;
constexpr std::uint32_t kComputed = 14737632;  // E0E0E0
constexpr std::uint32_t kTyped = 16777215;

Currency value(const ScheduleGridAccess& grid, int row, int col) {
  const double number = grid.ValueMatrix(row, col);
  return number == 0 ? Currency() : Currency::fromDouble(number);
}

QString text(const ScheduleGridAccess& grid, int row, int col) { return value(grid, row, col).toString(); }

void computed(ScheduleGridAccess& grid, int row, int col, const QString& result) {
  grid.setTextMatrix(row, col, result);
  grid.setCellBackColor(row, col, kComputed);
  grid.setCellData(row, col, QStringLiteral("E"));
}

// A column the user types again: white, untagged, its text kept.
void typed(ScheduleGridAccess& grid, int row, int col) {
  grid.setCellBackColor(row, col, kTyped);
  grid.setCellData(row, col, QString());
}

QString withoutZero(Currency amount) { return core::RmNull(QVariant::fromValue(amount)); }

// The answer of a schedule question; a key the collection lacks is an error naming it.
bool answeredYes(const QString& key) {
  const core::Fragen& questions = schedules::scheduleState().gAufFragen;
  if (!questions.Contains(key))
    throw core::Error(core::errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument: ") + key);
  return questions.Item(key).Value == -1;
}

struct Rows {
  int first;
  int last;
};

// The entry rows; the last row is the total row.
Rows dataRows(const ScheduleGridAccess& grid) { return {grid.FixedRows(), grid.Rows() - 2}; }

void realEstate(ScheduleGridAccess& grid) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 1; ++row)
    computed(grid, row, 19,
             withoutZero(value(grid, row, 15) - value(grid, row, 16) - value(grid, row, 17) - value(grid, row, 18)));
}

// A share of a page's computed value at the rate of a column, or the column typed again.
void shareColumn(ScheduleGridAccess& grid, int row, int col, bool yes, const QString& amount, int rateColumn) {
  if (yes)
    computed(grid, row, col, core::FN_Prozent_Von(amount, text(grid, row, rateColumn), 9, 3));
  else
    typed(grid, row, col);
}

void partners(ScheduleGridAccess& grid) {
  const bool quota = answeredYes(QStringLiteral("KJAKJDVD001"));
  const bool capital = answeredYes(QStringLiteral("KJAKJDVD002"));
  const bool reserves = answeredYes(QStringLiteral("KJAKJDVD003"));
  const Rows rows = dataRows(grid);
  for (int row = rows.first; row <= rows.last; ++row) {
    grid.setTextMatrix(row, 1, QString::number(row - rows.first + 1));
    shareColumn(grid, row, 6, quota, core::VR()(kB, 3), 5);
    computed(grid, row, 10,
             (value(grid, row, 6) + value(grid, row, 7) + value(grid, row, 8) - value(grid, row, 9)).toString());
    shareColumn(grid, row, 13, capital, core::VR()(kC, 4), 12);
    shareColumn(grid, row, 15, reserves, core::VR()(kC, 5), 12);
    computed(grid, row, 18, (value(grid, row, 15) + value(grid, row, 16) - value(grid, row, 17)).toString());
  }
}

void capitalGains(ScheduleGridAccess& grid, const QString& sheet) {
  const bool quota = answeredYes(sheet + QStringLiteral("VD003"));
  const bool bookValue = answeredYes(sheet + QStringLiteral("VD002"));
  const bool share = answeredYes(sheet + QStringLiteral("VD004"));
  const Rows rows = dataRows(grid);
  for (int row = rows.first; row <= rows.last; ++row) {
    if (quota)
      computed(grid, row, 6, core::FN_Prozent(text(grid, row, 5), text(grid, row, 4), 9, 3));
    else
      typed(grid, row, 6);
    if (bookValue)
      computed(grid, row, 10, withoutZero(value(grid, row, 7) + value(grid, row, 8) - value(grid, row, 9)));
    else
      typed(grid, row, 10);
    if (share)
      computed(grid, row, 12, core::FN_Prozent_Von(text(grid, row, 11), text(grid, row, 6), 9, 0));
    else
      typed(grid, row, 12);
  }
}

void depreciation(ScheduleGridAccess& grid) {
  const Rows rows = dataRows(grid);
  for (int row = rows.first; row <= rows.last; ++row)
    computed(grid, row, 6, withoutZero(value(grid, row, 3) + value(grid, row, 4) - value(grid, row, 5)));
}

bool isCapitalGainsList(const QString& key) {
  static const QRegularExpression pattern(QStringLiteral("^K0\\dKBAVA012$"));
  return pattern.match(key).hasMatch();
}

}  // namespace

void GrCantonLayer::AufstellungUebertrag(const QString& key, ScheduleGridAccess* grid) {
  if (!grid) return;
  if (key == QLatin1String("HJ0HJAVA104")) {
    realEstate(*grid);
  } else if (key == QLatin1String("KJAKJAVA033")) {
    partners(*grid);
  } else if (isCapitalGainsList(key)) {
    capitalGains(*grid, key.left(6));
  } else if (key == QLatin1String("AAAAABVA008")) {
    depreciation(*grid);
  } else {
    core::federalForms().FormatFederalGridAmounts(key, grid);
  }
}

}  // namespace canton::gr
