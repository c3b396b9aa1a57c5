/*
 * Rounds, compares, adds and formats amounts for the form calculations. Amount texts are read into
 * Currency or, for percentages and factors, into doubles; the results go out through Trm, RmNull
 * or the pattern writer formatPattern, and in most of these a zero becomes an empty text. Errors
 * are thrown to the caller, except in the fixed layout behind Fn_Fmt and the percentage routines,
 * which turns a failed conversion into "" and reports it in internal mode.
 */
#include "core/Numbers.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/ValueText.h"
#include "platform/Dialogs.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace core {
namespace {

const Currency kHalf = Currency::fromRaw(Currency::kScale / 2);

double numericValueOf(const QVariant& value) {
  const auto text = valueText(value);
  if (!text) throw Error(errc::kTypeMismatch, QStringLiteral("Type mismatch"));
  return numericValue(*text);
}

double denominator(const QString& text) {
  const double value = numericValue(text);
  if (value == 0) throw Error(errc::kDivisionByZero, QStringLiteral("Division by zero"));
  return value;
}

void reportInInternalMode(const QString& text) {
  if (runState().gInternalMode) platform::dialogs().msgBoxVLM(text, 0, QString());
}

}  // namespace

double AufRunden(double value, bool up) {
  enterProc(QStringLiteral("AufRunden"));
  // Must come before the text is made: "inf" and "nan" contain no point and would be returned as
  // if they were whole numbers.
  if (!std::isfinite(value)) throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  // The decimal text of the magnitude (as decimalText writes it), read in place.
  char buffer[40];
  // Fifteen significant digits hide binary noise: 2.4999999999999996 is written "2.5" and so
  // rounds to 3. Trailing zeros are not written, so a point in the text means there is a fraction.
  const char* const end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::general, 15).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  double whole = 0;
  int firstDecimal = 0;
  const auto exponent = text.find('e');
  // A negative exponent leaves whole and first decimal at 0: 0.00001 gives 0, or 1 when `up` is
  // set.
  if (exponent != std::string_view::npos) {
    // From 10^15 every digit of the text is a whole digit.
    if (text[exponent + 1] == '+') return value;
  } else {
    const auto point = text.find('.');
    if (point == std::string_view::npos) return value;
    std::int64_t digits = 0;
    for (std::size_t i = 0; i < point; ++i) digits = digits * 10 + (text[i] - '0');
    whole = static_cast<double>(digits);
    firstDecimal = text[point + 1] - '0';
  }
  if (firstDecimal >= 5 || up) whole += 1;
  // Returned as plain 0, so that -0.3 does not become a negative zero.
  if (whole == 0) return 0;
  return value < 0 ? -whole : whole;
}

Currency AufRunden(Currency amount, bool up) {
  enterProc(QStringLiteral("AufRunden"));
  const Currency magnitude = amount < Currency() ? -amount : amount;
  Currency whole = magnitude.trunc();
  // The fraction is compared exactly in raw units, so 2.4999 stays 2 and 2.5 becomes 3; the sign
  // was taken off before and is put back at the end.
  const std::int64_t fraction = magnitude.raw() - whole.raw();
  if (fraction >= kHalf.raw() || (up && fraction != 0)) whole += Currency::fromInt(1);
  return amount < Currency() ? -whole : whole;
}

QString RundEs(const QString& amount, float divisor, float multiplier, Currency step, bool whole) {
  enterProc(QStringLiteral("RundEs$"));
  const Currency value = amountOf(amount);
  // Leaves before the divisor is used, so a zero amount gives "" even with a divisor of 0.
  if (value == Currency()) return {};
  const Currency magnitude = value < Currency() ? -value : value;
  const Currency d = magnitude * Currency::fromDouble(multiplier) / Currency::fromDouble(divisor);
  Currency rounded;
  QStringView pattern = u"##########";
  if (step == Currency()) {
    // Works on the magnitude and gets its sign back below, so -2.5 becomes -3. An amount that
    // rounds to 0 here comes out as "", since the pattern has only "#".
    rounded = (d + kHalf).trunc();
  } else {
    // The step counts in tenths and also serves as the offset before the floor. With step 0.5 that
    // offset is a half: 12.34 gives 246.8 + 0.5, floor 247, times 0.5 and over 10 is 12.35.
    rounded = ((d * 10 / step + step).floor() * step) / Currency::fromInt(10);
    // With `whole` the "#" pattern stays, and formatPattern rounds the stepped value once more:
    // 12.35 is written "12".
    if (!whole) pattern = u"#########0.00";
  }
  if (value < Currency()) rounded = -rounded;
  return formatPattern(rounded, pattern).trimmed();
}

// Counts in twentieths: 1.03 x 20 + 0.5 is 21.1, floor 21, and 21 / 20 is 1.05. The floor runs
// towards minus infinity, so negative halves move up towards zero.
QString FNRUND(Currency amount) {
  enterProc(QStringLiteral("FNRUND"));
  // A whole number of twentieths divides exactly: its raw value is a multiple of the scale.
  const Currency rounded = Currency::fromRaw((amount * 20 + kHalf).floor().raw() / 20);
  // Written as the pattern "0.00" writes it (cents rounded half up, "-" only when not zero),
  // without parsing the pattern for every amount.
  const std::int64_t raw = rounded.raw();
  const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  const std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
  char whole[24];
  const char* wholeEnd = std::to_chars(whole, whole + sizeof whole, cents / 100).ptr;
  QString text;
  text.reserve(wholeEnd - whole + 4);
  if (raw < 0 && cents != 0) text += QLatin1Char('-');
  text += QLatin1String(whole, wholeEnd - whole);
  text += QLatin1Char('.');
  // Tens and units of the cents are written separately to keep a zero: 105 cents give "0" and "5"
  // after "1.".
  text += QLatin1Char(static_cast<char>('0' + cents % 100 / 10));
  text += QLatin1Char(static_cast<char>('0' + cents % 10));
  return text;
}

QString Trm(Currency amount) {
  enterProc(QStringLiteral("Trm"));
  const Currency whole = amount.floor();
  return whole == Currency() ? QString() : whole.toString();
}

QString RmNull(const QVariant& value) {
  enterProc(QStringLiteral("RmNull"));
  if (!value.isValid() || value.isNull()) return {};
  bool zero = false;
  if (value.metaType() == QMetaType::fromType<Currency>()) {
    zero = value.value<Currency>() == Currency();
  } else if (isNumberValue(value)) {
    zero = value.toDouble() == 0;
  } else if (value.typeId() == QMetaType::QString && isNumeric(value.toString())) {
    zero = numericValue(value.toString()) == 0;
  } else {
    return {};
  }
  // The text is taken from the value as passed in, not from the number read for the zero test.
  return zero ? QString() : valueText(value).value_or(QString());
}

Currency RatioRounded(Currency a, Currency b, Currency c, int places) {
  if (c == Currency()) throw Error(errc::kDivisionByZero, QStringLiteral("Division by zero"));
  if (places < 0 || places > 4) throw Error(errc::kInvalidArgument, QStringLiteral("Invalid places"));
  using Wide = __int128;
  static constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000};
  // a.raw x b.raw carries eight decimals; over c.raw x 10^(4 - places) it counts units of the
  // last place kept.
  Wide numerator = 0;
  if (__builtin_mul_overflow(Wide(a.raw()), Wide(b.raw()), &numerator))
    throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  // The header's example: raw 12345490000 x 1000000 over 100000000000 x 10 is 12345.49, so 12345
  // thousandths, which times 10 is raw 123450, or 12.345.
  const Wide denominator = Wide(c.raw()) * kPowers[4 - places];
  // The sign is set apart and the magnitudes are divided, which makes the half round away from
  // zero for either sign.
  const bool negative = (numerator < 0) != (denominator < 0);
  const Wide n = numerator < 0 ? -numerator : numerator;
  const Wide d = denominator < 0 ? -denominator : denominator;
  Wide units = n / d;
  if ((n % d) * 2 >= d) ++units;
  Wide raw = 0;
  // Going back to four decimals can leave the 64-bit range even when the division did not, so the
  // check stands after the multiplication.
  if (__builtin_mul_overflow(units, Wide(kPowers[4 - places]), &raw) || raw > Wide(INT64_MAX))
    throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  return Currency::fromRaw(static_cast<std::int64_t>(negative ? -raw : raw));
}

QString FnMult(const QString& amount, double factor) { return RmNull(numericValue(amount) * factor); }

namespace {

// The amount the getter gives in the fixed layout of Fn_Fmt; "" for 0, and for an amount out
// of range (reported in internal mode).
template <typename Amount>
QString fixedLayout(Amount amount, std::int16_t& n, std::int16_t m) {
  enterProc(QStringLiteral("Fn_Fmt$"));
  // `n` is a reference: through Fn_Fmt the 1 reaches the caller's variable, while the percentage
  // routines change only their own copy.
  if (n == 0) {
    n = 1;
    reportInInternalMode(QStringLiteral("Ungültige Eingabe ") + runState().gCurrentProc);
  }
  QVarLengthArray<char16_t, 64> pattern;
  const auto repeat = [&pattern](int count, char16_t c) {
    for (int i = 0; i < count; ++i) pattern.append(c);
  };
  // n = 3 and m = 2 build "##0.00"; n = 3 and m = 0 build "###".
  if (m <= 0) {
    repeat(n, u'#');
  } else {
    repeat(n - 1, u'#');
    pattern.append(u'0');
    pattern.append(u'.');
    repeat(m, u'0');
  }
  try {
    // The amount is fetched inside the try, which is why a getter is passed: an error in reading
    // the number ends as "" here instead of reaching the caller.
    const Currency value = amount();
    // Only an exact zero is caught: 0.004 with two decimals still gives "0.00".
    if (value == Currency()) return {};
    return formatPattern(value, QStringView(pattern.constData(), pattern.size())).trimmed();
  } catch (const Error& e) {
    reportInInternalMode(e.description() + QLatin1Char(' ') + QString::number(e.number()) + QLatin1Char(' ') +
                         runState().gCurrentProc);
    return {};
  }
}

// Fn_Fmt of a number's decimal text: the text's 15 significant digits read as an amount
// straight from the number (Currency::fromDouble reads the same digits).
QString fixedLayout(double number, std::int16_t n, std::int16_t m) {
  // Stands outside the try of the shared layout, so an infinite or undefined number is thrown to
  // the caller and not turned into "".
  if (!std::isfinite(number)) throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  return fixedLayout([number] { return Currency::fromDouble(number); }, n, m);
}

}  // namespace

QString Fn_Fmt(const QString& number, std::int16_t& n, std::int16_t m) {
  return fixedLayout([&number] { return amountOf(number); }, n, m);
}

QString FN_Prozent(const QString& part, const QString& whole, std::int16_t n, std::int16_t m) {
  enterProc(QStringLiteral("FN_Prozent$"));
  const double wholeValue = numericValue(whole);
  if (wholeValue == 0) return {};
  return fixedLayout(numericValue(part) * 100 / wholeValue, n, m);
}

QString FN_Prozent_Von(const QString& amount, const QString& rateText, std::int16_t n, std::int16_t m) {
  enterProc(QStringLiteral("FN_Prozent_Von$"));
  const qsizetype slash = rateText.indexOf(QLatin1Char('/'));
  const qsizetype blank = rateText.indexOf(QLatin1Char(' '));
  double rate = 0;
  // A bare fraction is a share of one and is multiplied by 100; a fraction after a blank is
  // already in percent and is added to the number before it. "8 1/3" has its blank at 1 and slash
  // at 3, giving 8 + 1 / 3. A blank after the slash leads to the last branch, which reads the text
  // as one number.
  if (slash >= 0 && blank < 0) {
    rate = numericValue(rateText.left(slash)) / denominator(rateText.mid(slash + 1)) * 100;
  } else if (slash >= 0 && blank < slash) {
    rate = numericValue(rateText.left(blank)) +
           numericValue(rateText.mid(blank + 1, slash - blank - 1)) / denominator(rateText.mid(slash + 1));
  } else {
    rate = numericValue(rateText);
  }
  if (rate == 0) return {};
  return fixedLayout(numericValue(amount) * rate / 100, n, m);
}

double FnMax(const QVariant& first, const QVariant& second) {
  enterProc(QStringLiteral("FnMax"));
  const double a = numericValueOf(first);
  const double b = numericValueOf(second);
  return b < a ? a : b;
}

double FnMin(const QVariant& first, const QVariant& second) {
  enterProc(QStringLiteral("FnMin"));
  const double a = numericValueOf(first);
  const double b = numericValueOf(second);
  return b > a ? a : b;
}

QString Fn_Max(const QString& first, const QString& second) {
  enterProc(QStringLiteral("Fn_Max"));
  const Currency a = amountOf(first);
  const Currency b = amountOf(second);
  // Trm cuts the chosen amount: "2.5" against "1" gives "2", and "0" against "-5" gives "".
  return Trm(b < a ? a : b);
}

QString Fn_Min(const QString& first, const QString& second) {
  enterProc(QStringLiteral("Fn_Min"));
  const Currency a = amountOf(first);
  const Currency b = amountOf(second);
  return Trm(b > a ? a : b);
}

QString FnAdd(const QStringList& values) {
  enterProc(QStringLiteral("FnAdd"));
  // Each element is rounded before it is added: "1.5" and "1.5" give "4", not "3". Elements that
  // are not numeric are skipped.
  Currency sum;
  for (const QString& value : values)
    if (isNumeric(value)) sum += AufRunden(amountOf(value));
  return Trm(sum);
}

QString FN_Diff(const QString& first, const QString& second) {
  enterProc(QStringLiteral("FN_Diff$"));
  // Only the result is cut, towards minus infinity: 10.5 less 7.4 gives "3", and 7.4 less 10.5
  // gives "-4".
  return Trm(amountOf(first) - amountOf(second));
}

QString FNDiff(const QString& first, const QString& second) {
  enterProc(QStringLiteral("FNDiff$"));
  // Rounding first can change the answer: 10.5 less 7.4 becomes 11 less 7, so "4".
  return Trm(AufRunden(amountOf(first)) - AufRunden(amountOf(second)));
}

}  // namespace core
