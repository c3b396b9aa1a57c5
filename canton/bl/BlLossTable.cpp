#include "canton/bl/BlLossTable.h"

#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"

namespace canton::bl {

LossColumn walkLosses(FormFields& f, int page, int firstIndex) {
  LossColumn column;
  QString balance;
  for (int line = 0; line < 8; ++line) {
    const QString value = f.at(page, 'N', firstIndex + 2 * line);
    if (f.numAt(page, 'N', firstIndex + 2 * line) < core::Currency()) {
      column.losses = core::FnAdd({column.losses, value});
      balance = core::FnAdd({balance, value});
      continue;
    }
    // The balance never rises above 0: its absolute value is its negation.
    const QString open = core::Trm(-handover::amount(balance));
    column.used = core::FnAdd({column.used, core::Fn_Min(value, open)});
    balance = core::Fn_Min(QStringLiteral("0"), core::FnAdd({balance, value}));
  }
  return column;
}

void copyLossLines(FormFields& f, int page, int firstIndex, int firstFlag) {
  for (int line = 0; line < 8; ++line)
    if (f.at(page, 'D', firstFlag + line) == QLatin1String("1"))
      f.at(page, 'N', firstIndex + 2 * line + 1) = f.at(page, 'N', firstIndex + 2 * line);
}

}  // namespace canton::bl
