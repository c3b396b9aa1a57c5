/*
 * Scales a profit to 360 days and stores the day count; it works on texts alone and keeps no state
 * between calls.
 */
#include "canton/common/ProratedProfit.h"

#include "canton/common/HelperDialog.h"
#include "core/Numbers.h"

#include <stdexcept>

namespace canton {

ProratedProfit ProrateToYear(const QString& profit, const QString& days, int uebergabe) {
  ProratedProfit result;
  const core::Currency dayCount = HelperDialog::Val(days);
  result.days = dayCount == core::Currency() ? QStringLiteral("360") : days;
  try {
    // A profit of 50000 over 180 days gives 50000 × 360 / 180 = 100000. The divisor is never 0,
    // because 0 days have become "360" above.
    result.rateSetting = core::Trm(HelperDialog::Val(profit) * 360 / HelperDialog::Val(result.days));
  } catch (const std::runtime_error&) {
    // A result beyond the range of amounts shows nothing.
  }
  if (uebergabe == 1) result.total = result.rateSetting;
  return result;
}

void StoreDaysWhileOn(int uebergabe, QString* daysCell, const QString& days) {
  if (uebergabe == 1 && daysCell) *daysCell = days.trimmed();
}

}  // namespace canton
