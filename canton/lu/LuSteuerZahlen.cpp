#include "canton/lu/LuSteuerZahlen.h"

#include "canton/common/VereinSteuer.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

namespace canton::lu {

double zahl(const QString& text) { return canton::zahl(ohneApostroph(text)); }

core::Currency zweiStellen(core::Currency betrag) { return core::amountOf(core::formatPattern(betrag, u"0.00")); }

QString prozent(double faktor) { return verein::formatDezimal(faktor, 1, 3, true); }

}  // namespace canton::lu
