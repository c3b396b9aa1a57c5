/*
 * Goes through the years once and carries the still open loss along as a negative amount.
 */
#include "canton/sh/ShLossWalk.h"

#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::sh {

ShLosses lossWalk(const QStringList& years) {
  using core::Currency;
  ShLosses losses;
  QString open;
  for (const QString& year : years) {
    if (handover::amount(year) < Currency()) {
      handover::addTo(losses.total, year);
      handover::addTo(open, year);
    } else {
      const Currency stillOpen = handover::amount(open);
      handover::addTo(losses.offset, core::Fn_Min(year, (stillOpen < Currency() ? -stillOpen : stillOpen).toString()));
      // Years -100, 30 and 200 leave -70 and then 0 open, with 100 offset in all; surplus profit
      // is not carried on.
      open = core::Fn_Min(QStringLiteral("0"), core::FnAdd({open, year}));
    }
  }
  return losses;
}

}  // namespace canton::sh
