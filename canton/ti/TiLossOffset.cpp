/*
 * Walks the seven results once in year order, carrying a running balance that never rises above
 * zero, so a profit only offsets losses of earlier years.
 */
#include "canton/ti/TiLossOffset.h"

#include "canton/common/HandOverRecord.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

namespace canton::ti {

void OffsetLosses(core::ValueArrays& arrays, const LossColumn& column) {
  const QString zero = QStringLiteral("0");
  QString losses;
  QString setOff;
  QString balance;
  for (int year = 0; year < 7; ++year) {
    const QString& value = arrays.VN(column.page, column.firstResult + year);
    if (handover::amount(value) < core::Currency()) {
      losses = core::FnAdd({losses, value});
      balance = core::FnAdd({balance, value});
    } else {
      // Needs the balance from before the next line updates it: after -100, profits of 30 and 90
      // set off 30, then 70.
      setOff = core::FnAdd({setOff, core::Fn_Min(value, core::FNDiff(zero, balance))});
      balance = core::decimalText(core::FnMin(zero, core::FnAdd({balance, value})));
    }
  }
  arrays.VR(column.page, column.lossesValue) = losses;
  QString& eighth = arrays.VN(column.page, column.eighthLine);
  if (arrays.VD(column.page, column.eighthFlag) == QLatin1String("1")) eighth = setOff;
  // Without the flag, the open loss follows the entry already in the eighth line.
  arrays.VR(column.page, column.openValue) = core::Fn_Min(zero, core::FnAdd({losses, eighth}));
}

}  // namespace canton::ti
