#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

// Rounding, percentages, differences and comparisons of amounts for the form calculations.
// Amount texts carry "." as decimal point and no thousands separators; "" stands for 0 and,
// as a result, means that nothing is shown. Sums, rounding to cents and differences work on
// exactly read amounts; percentages and factors on 64-bit floats.
namespace core {

// Rounds to whole units, decided on the decimal text of the magnitude: up from a first
// decimal of 5 (2.5 gives 3, -2.5 gives -3, 2.45 gives 2), or for every fraction when `up`
// is set (2.01 gives 3). Magnitudes below 0.0001 have no whole part.
double AufRunden(double value, bool up = false);
// The same decided on the amount's exact text.
Currency AufRunden(Currency amount, bool up = false);

// The amount text scaled by multiplier / divisor and rounded: with step 0 to whole units
// (half up), otherwise to floor(10 d / step + step) x step / 10, written with two decimals
// or, with `whole`, as a whole number. "" for a zero amount; a zero divisor is an error.
QString RundEs(const QString& amount, float divisor, float multiplier, Currency step, bool whole);

// Rounded half up to 0.05, written "0.00" (-1.025 gives "-1.00").
QString FNRUND(Currency amount);

// The whole part towards minus infinity as text (-2.5 gives "-3"); "" when it is 0.
QString Trm(Currency amount);

// "" for a null value, a value that is not numeric and a numeric value of 0; otherwise the
// text of the value.
QString RmNull(const QVariant& value);

// RmNull of the numeric value of the amount text times the factor.
QString FnMult(const QString& amount, double factor);

// a x b / c computed exactly and rounded once, half away from zero, to `places` decimals
// (0 to 4): 1'234'549 x 100 / 10'000'000 to three places is 12.345, not 12.346 as a rounding
// to four places first would give. A c of 0 is an error; a result beyond the range an overflow.
Currency RatioRounded(Currency a, Currency b, Currency c, int places);

// The numeric value of the text as an amount written with n whole places and m decimals
// ("#" n times for m <= 0, else n - 1 times "#", "0." and m times "0"); "" for 0 and on any
// failure. An n of 0 becomes 1, also for the caller. Internal mode reports both.
QString Fn_Fmt(const QString& number, std::int16_t& n, std::int16_t m);

// The part as a percentage of the whole through Fn_Fmt; "" for a whole of 0.
QString FN_Prozent(const QString& part, const QString& whole, std::int16_t n, std::int16_t m);

// The rate percent of the amount through Fn_Fmt. The rate may be a fraction: "1/3" is one
// third x 100 percent, "8 1/3" is 8 1/3 percent. "" for a rate of 0; a zero denominator is
// an error.
QString FN_Prozent_Von(const QString& amount, const QString& rate, std::int16_t n, std::int16_t m);

// The numeric value of the larger (FnMax) or smaller (FnMin) of two values by their text;
// a tie gives the second.
double FnMax(const QVariant& first, const QVariant& second);
double FnMin(const QVariant& first, const QVariant& second);

// The same choice on two amount texts, answered as Trm of the chosen amount.
QString Fn_Max(const QString& first, const QString& second);
QString Fn_Min(const QString& first, const QString& second);

// Trm of the sum of the numeric elements, each rounded to whole units first.
QString FnAdd(const QStringList& values);

// Trm of the difference of two amount texts; FNDiff rounds both to whole units first.
QString FN_Diff(const QString& first, const QString& second);
QString FNDiff(const QString& first, const QString& second);

}  // namespace core
