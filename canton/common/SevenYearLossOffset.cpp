/*
 * Goes through a row of yearly results once, oldest first, adding up the losses and setting each
 * later profit against the loss still open, which is carried as a balance of 0 or less.
 */
#include "canton/common/SevenYearLossOffset.h"

#include "canton/common/Sheet.h"
#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"

namespace canton {
void offsetSevenYearLosses(SheetValues& s, int page, int first, int link, int result) {
  offsetLosses(s, page, first, 7, link, result);
}

void offsetLosses(SheetValues& s, int page, int first, int years, int link, int result) {
  QString losses;
  QString offsets;
  QString balance;
  for (int year = first; year < first + years; ++year) {
    const QString& x = s.n(page, year);
    if (amountIn(x) < core::Currency()) {
      losses = core::FnAdd({losses, x});
      balance = core::FnAdd({balance, x});
    } else {
      // For -100, 30, 90 the offsets are 30 and then 70, because just 70 is still open.
      offsets = core::FnAdd({offsets, core::Fn_Min(x, magnitude(balance))});
      balance = core::decimalText(core::FnMin(QStringLiteral("0"), core::FnAdd({balance, x})));
    }
  }
  s.r(page, result) = losses;
  QString& field = s.n(page, first + years);
  if (s.on(page, link)) field = offsets;
  // Uses the field, not the computed offsets, so a typed offset counts when the link is off.
  s.r(page, result + 1) = core::Fn_Min(QStringLiteral("0"), core::FnAdd({losses, field}));
}

}  // namespace canton
