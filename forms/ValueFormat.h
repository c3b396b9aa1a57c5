#pragma once

#include "forms/RecordNumber.h"

#include <QString>
#include <QStringView>

namespace forms {

// A number written with a number pattern: "0" a digit always shown, "#" a digit shown only when
// significant, "," anywhere in the whole part groups thousands, "." the decimal point. The
// number is rounded half away from zero to the pattern's decimals. Thousands are grouped with
// the Swiss apostrophe "'", whatever the machine's locale. An empty pattern writes the number
// as it stands.
QString formatNumber(const RecordNumber& number, QStringView pattern);

}  // namespace forms
