/*
 * Works out a percentage share of a base amount and picks which of the two is handed over. The
 * functions keep no state; ShareOfAllocation chains the other two, so the total is taken from the
 * share after rounding.
 */
#include "canton/common/AllocationShare.h"

#include "canton/common/HelperDialog.h"
#include "core/Numbers.h"

#include <stdexcept>

namespace canton {

QString AllocationShareOf(const QString& base, const QString& percentage) {
  try {
    // 25 percent of 1001 is 250.25 and shows as 250.
    const core::Currency share = core::RatioRounded(HelperDialog::Val(percentage), HelperDialog::Val(base),
                                                    core::Currency::fromInt(100), 0);
    return share == core::Currency() ? QString() : share.toString();
  } catch (const std::runtime_error&) {
    // A share beyond the range of amounts shows nothing.
    return {};
  }
}

QString AllocationTotal(const QString& base, const QString& share, int source, int uebergabe) {
  // Any switch value but 1 hands nothing over.
  if (uebergabe != 1) return {};
  return source == 1 ? base : share;
}

AllocationShare ShareOfAllocation(const QString& base, const QString& percentage, int source, int uebergabe) {
  AllocationShare result;
  result.share = AllocationShareOf(base, percentage);
  result.total = AllocationTotal(base, result.share, source, uebergabe);
  return result;
}

}  // namespace canton
