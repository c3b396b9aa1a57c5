/*
 * Strips the thousands apostrophes first, then leaves the parsing to the shared canton::zahl.
 */
#include "canton/lu/LuSteuerZahlen.h"

#include "canton/common/VereinSteuer.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

namespace canton::lu {

double zahl(const QString& text) { return canton::zahl(ohneApostroph(text)); }

}  // namespace canton::lu
