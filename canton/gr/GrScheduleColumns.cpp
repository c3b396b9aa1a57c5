// The columns of the Graubünden schedules that the user does not type: the net yield of the
// real estate, the partners' shares, the capital gains on participations and the book values
// of the depreciation list, computed in the schedule window's grid after every change.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"

#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <QRegularExpression>

namespace canton::gr {
namespace {

using core::Currency;
using core::ScheduleGridAccess;

constexpr int kB = 1;
constexpr int kC = 2;
QString text(const ScheduleGridAccess& grid, int row, int col) { return gridValue(grid, row, col).toString(); }

QString withoutZero(Currency amount) { return core::RmNull(QVariant::fromValue(amount)); }

// Both bounds are inclusive. With one fixed row and ten rows in all, first is 1 and last is 8, and
// row 9 holds the totals. Without entry rows last falls below first and the loops do nothing.
struct Rows {
  int first;
  int last;
};

// The entry rows; the last row is the total row.
Rows dataRows(const ScheduleGridAccess& grid) { return {grid.FixedRows(), grid.Rows() - 2}; }

// This loop runs through the last row as well, unlike the others here: the total row's net comes
// from its own cells 15 to 18, not from adding the rows above. Cells of 1000, 200, 100 and 50 give
// 650.
void realEstate(ScheduleGridAccess& grid) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 1; ++row)
    markComputed(grid, row, 19,
             withoutZero(gridValue(grid, row, 15) - gridValue(grid, row, 16) - gridValue(grid, row, 17) - gridValue(grid, row, 18)));
}

// A share of a page's computed value at the rate of a column, or the column typed again.
void shareColumn(ScheduleGridAccess& grid, int row, int col, bool yes, const QString& amount, int rateColumn) {
  // The choice is made anew at each run, so a question switched to no gives the cell back to the
  // user.
  if (yes)
    markComputed(grid, row, col, core::FN_Prozent_Von(amount, text(grid, row, rateColumn), 9, 3));
  else
    markTyped(grid, row, col);
}

// Within a row the order matters: column 6 has to be set before 10 adds it, and 15 before 18 does.
// Columns 13 and 15 both take their rate from column 12, but each depends on its own question.
void partners(ScheduleGridAccess& grid) {
  const bool quota = scheduleQuestionYes(QStringLiteral("KJAKJDVD001"));
  const bool capital = scheduleQuestionYes(QStringLiteral("KJAKJDVD002"));
  const bool reserves = scheduleQuestionYes(QStringLiteral("KJAKJDVD003"));
  const Rows rows = dataRows(grid);
  for (int row = rows.first; row <= rows.last; ++row) {
    // Numbers start at 1 below the fixed rows and are written again at each run, so anything else
    // in column 1 is overwritten.
    grid.setTextMatrix(row, 1, QString::number(row - rows.first + 1));
    shareColumn(grid, row, 6, quota, core::VR()(kB, 3), 5);
    markComputed(grid, row, 10,
             (gridValue(grid, row, 6) + gridValue(grid, row, 7) + gridValue(grid, row, 8) - gridValue(grid, row, 9)).toString());
    shareColumn(grid, row, 13, capital, core::VR()(kC, 4), 12);
    shareColumn(grid, row, 15, reserves, core::VR()(kC, 5), 12);
    markComputed(grid, row, 18, (gridValue(grid, row, 15) + gridValue(grid, row, 16) - gridValue(grid, row, 17)).toString());
  }
}

// The sheet prefix picks the questions of the same sheet: K03KBA leads to K03KBAVD003 for column
// 6. Column 6 comes first because column 12 uses it as the rate, whether it was computed or typed.
void capitalGains(ScheduleGridAccess& grid, const QString& sheet) {
  const bool quota = scheduleQuestionYes(sheet + QStringLiteral("VD003"));
  const bool bookValue = scheduleQuestionYes(sheet + QStringLiteral("VD002"));
  const bool share = scheduleQuestionYes(sheet + QStringLiteral("VD004"));
  const Rows rows = dataRows(grid);
  for (int row = rows.first; row <= rows.last; ++row) {
    if (quota)
      markComputed(grid, row, 6, core::FN_Prozent(text(grid, row, 5), text(grid, row, 4), 9, 3));
    else
      markTyped(grid, row, 6);
    if (bookValue)
      markComputed(grid, row, 10, withoutZero(gridValue(grid, row, 7) + gridValue(grid, row, 8) - gridValue(grid, row, 9)));
    else
      markTyped(grid, row, 10);
    if (share)
      markComputed(grid, row, 12, core::FN_Prozent_Von(text(grid, row, 11), text(grid, row, 6), 9, 0));
    else
      markTyped(grid, row, 12);
  }
}

void depreciation(ScheduleGridAccess& grid) {
  const Rows rows = dataRows(grid);
  for (int row = rows.first; row <= rows.last; ++row)
    markComputed(grid, row, 6, withoutZero(gridValue(grid, row, 3) + gridValue(grid, row, 4) - gridValue(grid, row, 5)));
}

// Matches K00KBAVA012 to K09KBAVA012, one list for each capital gain sheet.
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
