#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringView>

namespace canton {

// part x 100 / whole rounded once, half away from zero, to the decimals of the number pattern
// and written with it ("0.000" gives "12.346" for 24'691 of 200'000); "" when whole is 0.
QString Percentage(core::Currency part, core::Currency whole, QStringView pattern);
// part x 100 / whole rounded once, half away from zero, to four decimals, the finest an amount
// holds, and written without trailing zeros ("33.3333"); "" when whole is 0.
QString PlainPercentage(core::Currency part, core::Currency whole);

}  // namespace canton
