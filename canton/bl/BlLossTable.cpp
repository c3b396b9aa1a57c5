#include "canton/bl/BlLossTable.h"

#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"

namespace canton::bl {
namespace {

struct LossColumn {
  QString losses;  // the sum of the lines below 0
  QString used;    // what later profits offset of them
};

// Walks one column's eight values in order: a loss adds to the losses and the balance; a
// profit uses at most what the balance still holds and never makes the balance positive.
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

// Copies each linked line's left value to its right one: line j is at firstIndex + 2j, its
// flag at hidden value firstFlag + j.
void copyLossLines(FormFields& f, int page, int firstIndex, int firstFlag) {
  for (int line = 0; line < 8; ++line)
    if (f.at(page, 'D', firstFlag + line) == QLatin1String("1"))
      f.at(page, 'N', firstIndex + 2 * line + 1) = f.at(page, 'N', firstIndex + 2 * line);
}

}  // namespace

void fillLossTable(FormFields& f, const LossTableFields& at) {
  using handover::kD;
  const QString zero = QStringLiteral("0");
  copyLossLines(f, kD, at.firstIndex, 1);
  const LossColumn left = walkLosses(f, kD, at.firstIndex);
  const LossColumn right = walkLosses(f, kD, at.firstIndex + 1);
  f["DVR000"] = left.losses;
  f["DVR001"] = right.losses;
  if (f.flag("DVD009")) f[at.usedLeft] = left.used;
  if (f.flag("DVD010")) f[at.usedRight] = right.used;
  f["DVR002"] = core::Fn_Min(zero, core::FnAdd({left.losses, f[at.usedLeft]}));
  f["DVR003"] = core::Fn_Min(zero, core::FnAdd({right.losses, f[at.usedRight]}));
  if (f.flag(at.leftFlag)) f[at.leftTarget] = f["DVR002"];
  if (f.flag(at.rightFlag)) f[at.rightTarget] = f["DVR003"];
}

}  // namespace canton::bl
