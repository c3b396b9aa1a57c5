#pragma once

#include <QString>

namespace forms {

// Reads a number the way a decimal literal is read: leading blanks skipped, "." as decimal
// point, up to the first character that does not fit; empty text gives 0.
double DecimalValue(const QString& text);

}  // namespace forms
