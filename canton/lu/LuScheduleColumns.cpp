// The columns of the partners' tables of form KL that the user does not type: the row
// numbers, the shares computed from the page's totals when the schedule's question says so,
// and the row totals, computed in the schedule window's grid after every change.
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"

#include "core/Currency.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

namespace canton::lu {
namespace {

using core::Currency;
using core::ScheduleGridAccess;

constexpr int kB = 1;
constexpr int kC = 2;
Currency amount(const QString& text) { return core::Currency::parse(text.trimmed()).value_or(Currency()); }

// The entry rows: from the first below the fixed rows to the one before the total row.
void numberRows(ScheduleGridAccess& grid) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row)
    grid.setTextMatrix(row, 1, QString::number(row - grid.FixedRows() + 1) + QLatin1Char('.'));
}

// Numbers the rows; column 3 is the partner's percentage (column 2) of the page's computed
// total while the question says so, grey and tagged, else typed on white; column 6 is the
// row's total with column 5 added or, for the equity table, taken off.
void partnersTable(ScheduleGridAccess& grid, const QString& question, const QString& total, bool subtractLast) {
  numberRows(grid);
  const bool computed = scheduleQuestionYes(question);
  const Currency whole = amount(total);
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) {
    if (computed) {
      const Currency share = gridValue(grid, row, 2) * whole / Currency::fromInt(100);
      markComputed(grid, row, 3, core::RmNull(QVariant::fromValue(share)));
    } else {
      markTyped(grid, row, 3);
    }
    const Currency last = gridValue(grid, row, 5);
    grid.setTextMatrix(row, 6, (gridValue(grid, row, 3) + gridValue(grid, row, 4) + (subtractLast ? -last : last)).toString());
  }
}

}  // namespace

void LuCantonLayer::AufstellungUebertrag(const QString& key, ScheduleGridAccess* grid) {
  if (!grid) return;
  if (key == QLatin1String("KLSKLAVA026") || key == QLatin1String("KLSKLCVN081")) {
    numberRows(*grid);
  } else if (key == QLatin1String("KLSKLCVN080")) {
    partnersTable(*grid, QStringLiteral("KLSKLCVD001"), core::VR()(kB, 2), false);
  } else if (key == QLatin1String("KLSKLDVN020")) {
    partnersTable(*grid, QStringLiteral("KLSKLDVD001"), core::VR()(kC, 11), true);
  } else {
    core::federalForms().FormatFederalGridAmounts(key, grid);
  }
}

}  // namespace canton::lu
