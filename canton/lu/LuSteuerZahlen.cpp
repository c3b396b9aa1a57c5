#include "canton/lu/LuSteuerZahlen.h"

#include "canton/common/VereinSteuer.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

namespace canton::lu {

QString ohneApostroph(const QString& text) { return QString(text).remove(QLatin1Char('\'')); }

double zahl(const QString& text) {
  try {
    return core::numericValue(ohneApostroph(text));
  } catch (const core::Error&) {
    return 0;
  }
}

core::Currency zweiStellen(core::Currency betrag) { return core::amountOf(core::formatPattern(betrag, u"0.00")); }

QString prozent(double faktor) { return verein::formatDezimal(faktor, 1, 3, true); }

}  // namespace canton::lu
