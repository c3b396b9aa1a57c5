/*
 * Parses amount texts into fixed-point currency values, calculates with them and writes the
 * results back as texts; it also fills place fields and the address lines of page A. The sums hand
 * one page's row of values to the core range sums. No state is kept between calls: results are
 * returned or written into the fields passed in.
 */
#include "canton/lu/LuSheetMath.h"

#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <cmath>

namespace canton::lu {

QString roundedDown(const QString& amount, std::int64_t step) {
  const std::int64_t whole = handover::amount(amount).floor().raw() / core::Currency::kScale;
  // Integer division cuts towards zero, so a negative amount is first raised in size. With step
  // 100, 1234.50 gives 1200, while -100.50 is floored to -101 and (101 + 99) / 100 = 2 gives -200.
  // The step must be positive.
  const std::int64_t down = whole >= 0 ? whole / step * step : -((-whole + step - 1) / step) * step;
  return core::Trm(core::Currency::fromInt(down));
}

QString roundedDownWhenPositive(const QString& amount, std::int64_t step) {
  return handover::amount(amount) > core::Currency() ? roundedDown(amount, step) : amount;
}

double number(const QString& text) {
  return static_cast<double>(handover::amount(text).raw()) / core::Currency::kScale;
}

QString plainNumber(double value) {
  QString text = QString::number(value, 'g', 15);
  if (!text.contains(QLatin1Char('e'))) return text;
  // Very small and very large values come with an exponent and are written again with fixed
  // decimals: 0.00001 is first "1e-05", then "0.000010000000000", then trimmed. The point stops
  // the trimming before it reaches zeros of the whole part.
  text = QString::number(value, 'f', 15);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

QString twoDecimals(core::Currency value) {
  QString text = core::formatPattern(value, u"0.00");
  if (text.startsWith(QLatin1String("0."))) return text.mid(1);
  if (text.startsWith(QLatin1String("-0."))) return QLatin1Char('-') + text.mid(2);
  return text;
}

QString signedAmount(const QString& sign, const QString& amount) {
  if (sign.trimmed() != QLatin1String("-")) return amount;
  const core::Currency value = handover::amount(QString(amount).remove(QLatin1Char('\'')));
  // An amount that is already negative stays negative; the sign is not turned twice.
  return core::Trm(value < core::Currency() ? value : -value);
}

QString vnSum(FormFields& f, int page, int from, int to, int step) {
  return core::FN_Obj_Add(f.arrays().VN.row(page), from, to, step, false);
}

QString vrSum(FormFields& f, int page, int from, int to, int step) {
  return core::FN_Obj_Add(f.arrays().VR.row(page), from, to, step, false);
}

bool isSet(FormFields& f, std::string_view code) { return f.num(code) != core::Currency(); }

void fillPlace(QString& field, const QString& place, const QString& date) {
  if (!field.trimmed().isEmpty()) return;
  field = place;
  if (!date.isEmpty()) field += QLatin1Char(' ') + date;
}

void addressBlock(FormFields& f, const LuCalcInputs& in, bool withFirstName) {
  const QString name = in.master(QStringLiteral("VerName"));
  if (name.trimmed().isEmpty()) {
    for (int line = 0; line <= 4; ++line) {
      f.at(0, 'A', 5 + line) = in.address(line);
      f.at(0, 'A', line).clear();
    }
    return;
  }
  for (int line = 0; line <= 4; ++line) f.at(0, 'A', line) = in.address(line);
  const QString street = in.master(QStringLiteral("VerAdresse"));
  const QString town = in.master(QStringLiteral("VerPLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("VerOrt"));
  const QString firstName = in.master(QStringLiteral("VerVorname"));
  f["AVA005"] = name;
  f["AVA009"].clear();
  if (withFirstName && !firstName.trimmed().isEmpty()) {
    f["AVA006"] = firstName;
    f["AVA007"] = street;
    f["AVA008"] = town;
    return;
  }
  f["AVA006"] = street;
  f["AVA007"] = town;
  // Without a first name the town sits one line higher, so a town left here by an earlier run with
  // one must go.
  f["AVA008"].clear();
}

}  // namespace canton::lu
