#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringView>

namespace core {

// An amount written with a number pattern: "#" a digit shown when significant, "0" a digit
// always shown, "," thousands grouped with "'", blanks kept where they stand (" # # 0"), "."
// the decimal point, followed only by "0"s ("#########0.00", "####,###,##0.00", "###").
// The amount is rounded half away from zero to the pattern's decimals; whole digits beyond
// the pattern are shown; a pattern of "#" only shows nothing for 0. Any other pattern is an
// invalid-argument error.
QString formatPattern(Currency amount, QStringView pattern);

}  // namespace core
