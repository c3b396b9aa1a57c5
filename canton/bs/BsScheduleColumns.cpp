// The columns of the Basel-Stadt schedules that the window computes after every edit: the
// difference of the debts schedules and, while its question says so, the income-statement
// schedule's total, share and remainder. Every other key gets the federal formatting.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"

namespace canton::bs {
namespace {

using core::Currency;
using core::ScheduleGridAccess;

QString withoutZero(Currency amount) { return core::RmNull(QVariant::fromValue(amount)); }

// The entry rows lie between the fixed rows and the total row.
template <typename EachRow>
void entryRows(ScheduleGridAccess& grid, EachRow each) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) each(row);
}

void debtDifferences(ScheduleGridAccess& grid) {
  entryRows(grid, [&grid](int row) {
    grid.setTextMatrix(row, 4, withoutZero(gridValue(grid, row, 3) - gridValue(grid, row, 2)));
  });
}

// Columns 4, 6 and 7 are computed and grey while the question is yes; otherwise they are
// white again and keep what the user typed.
void incomeShares(ScheduleGridAccess& grid) {
  const bool computed = scheduleQuestionYes(QStringLiteral("AEAAEAVD001"));
  entryRows(grid, [&grid, computed](int row) {
    if (!computed) {
      for (int col : {4, 6, 7}) markTyped(grid, row, col);
      return;
    }
    markComputed(grid, row, 4, withoutZero(gridValue(grid, row, 2) + gridValue(grid, row, 3)));
    markComputed(grid, row, 6,
                 core::FN_Prozent_Von(grid.TextMatrix(row, 4), grid.TextMatrix(row, 5).trimmed(), 9, 0));
    markComputed(grid, row, 7, withoutZero(gridValue(grid, row, 4) - gridValue(grid, row, 6)));
  });
}

}  // namespace

void BsCantonLayer::AufstellungUebertrag(const QString& key, ScheduleGridAccess* grid) {
  if (!grid) return;
  if (key == QLatin1String("SJ0SJBVA027") || key == QLatin1String("SS0SSBVA027")) {
    debtDifferences(*grid);
  } else if (key == QLatin1String("AEAAEAVA007")) {
    incomeShares(*grid);
  } else {
    core::federalForms().FormatFederalGridAmounts(key, grid);
  }
}

}  // namespace canton::bs
