/*
 * Nets one column's yearly results in array order, so a profit counts only against losses from
 * earlier entries.
 */
#include "canton/vs/VsLossOffset.h"

#include "canton/common/Sheet.h"
#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"

namespace canton::vs {
LossOffset offsetLosses(const std::array<const QString*, 7>& years, QString& offset, bool linked) {
  LossOffset result;
  QString balance;
  for (const QString* year : years) {
    if (amountIn(*year) < core::Currency()) {
      result.losses = core::FnAdd({result.losses, *year});
      balance = core::FnAdd({balance, *year});
    } else {
      // Needs the balance before the next line shrinks it: for -100, 60, 70 the offsets are 60,
      // then 40, and the last 30 is dropped.
      result.used = core::FnAdd({result.used, core::Fn_Min(*year, magnitude(balance))});
      balance = core::decimalText(core::FnMin(QStringLiteral("0"), core::FnAdd({balance, *year})));
    }
  }
  if (linked) offset = result.used;
  // An offset larger than the losses gives 0, not a gain.
  result.remaining = core::Fn_Min(QStringLiteral("0"), core::FnAdd({result.losses, offset}));
  return result;
}

}  // namespace canton::vs
