#include "core/RangeSums.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

namespace core {
namespace {

Currency rangeSum(std::span<const QString> row, int from, int to, int step, bool rounded) {
  Currency sum;
  if (step == 0) return sum;
  for (long long i = from; step > 0 ? i <= to : i >= to; i += step) {
    if (i < 0 || static_cast<std::size_t>(i) >= row.size())
      throw Error(errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    const Currency entry = amountOf(row[static_cast<std::size_t>(i)]);
    sum += rounded ? AufRunden(entry) : entry;
  }
  return sum;
}

}  // namespace

QString FN_Obj_Add(std::span<const QString> row, int from, int to, int step, bool unrounded) {
  enterProc(QStringLiteral("FN_Obj_Add$"));
  const Currency sum = rangeSum(row, from, to, step, !unrounded);
  if (sum == Currency()) return {};
  return unrounded ? sum.toString() : formatPattern(sum, u"#");
}

QString FnGHAdd(std::span<const QString> row, int from, int to, int step, bool unrounded) {
  enterProc(QStringLiteral("FnGHAdd$"));
  const Currency sum = rangeSum(row, from, to, step, !unrounded);
  return unrounded ? sum.toString() : Trm(sum);
}

Currency Fn_GH_Add(std::span<const QString> row, int from, int to, int step) {
  enterProc(QStringLiteral("Fn_GH_Add@"));
  return rangeSum(row, from, to, step, false);
}

}  // namespace core
