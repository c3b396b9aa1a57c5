/*
 * Arithmetic on amounts held as text, plus the number of a sheet within its series. Many helpers
 * hand straight over to core functions; those that test a sign or compare first turn the text into
 * a Currency through amountIn. Zero becomes an empty text where the result passes through plain.
 */
#include "canton/common/Sheet.h"

#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"

namespace canton {

int sheetOf(const QString& group) {
  // A group of fewer than three characters also counts as sheet 0.
  const int digit = group.size() >= 3 ? group.at(2).digitValue() : -1;
  return digit < 0 ? 0 : digit;
}

bool Sheet::firstSheet() const { return sheetOf(in_.group) == 0; }

QString sum(const QStringList& values) { return core::FnAdd(values); }
// diff and rdiff call two different core functions whose names differ by an underscore alone.
QString diff(const QString& x, const QString& y) { return core::FN_Diff(x, y); }
QString rdiff(const QString& x, const QString& y) { return core::FNDiff(x, y); }
QString whole(core::Currency amount) { return core::Trm(amount); }
QString max0(const QString& amount) { return core::Fn_Max(QStringLiteral("0"), amount); }
QString min0(const QString& amount) { return core::Fn_Min(QStringLiteral("0"), amount); }
QString plain(core::Currency amount) { return amount == core::Currency() ? QString() : amount.toString(); }

QString neg(const QString& amount) {
  const core::Currency value = amountIn(amount);
  // "5" and "-5" both give "-5".
  return plain(value < core::Currency() ? value : -value);
}

core::Currency amountIn(const QString& text) { return handover::amount(text); }
bool notZero(const QString& text) { return amountIn(text) != core::Currency(); }

bool isOne(const QString& text) { return amountIn(text) == core::Currency::fromInt(1); }

QString magnitude(const QString& amount) {
  const core::Currency value = amountIn(amount);
  return (value < core::Currency() ? -value : value).toString();
}

QString wholeMagnitude(const QString& amount) {
  const core::Currency value = amountIn(amount);
  // The sign goes before the cut: -2.7 gives 2, while cutting towards minus infinity first would
  // give 3.
  return whole(value < core::Currency() ? -value : value);
}

void runOnCopy(core::ValueArrays& arrays, const SheetInputs& in, const std::function<void(Sheet&)>& routine) {
  runSheetOnCopy(arrays, in, routine);
}

}  // namespace canton
