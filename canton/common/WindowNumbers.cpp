/*
 * Converts between amounts, shown texts and labels without touching a window, so each function
 * depends on its argument alone.
 */
#include "canton/common/WindowNumbers.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/VereinSteuer.h"

#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

namespace canton {

double alsDouble(core::Currency amount) { return static_cast<double>(amount.raw()) / core::Currency::kScale; }

QString ohneApostroph(const QString& text) { return QString(text).remove(QLatin1Char('\'')); }

// An error while reading the text also counts as 0, so callers need no handler.
double zahl(const QString& text) {
  try {
    return core::numericValue(text);
  } catch (const core::Error&) {
    return 0;
  }
}

// Capped before rounding: 133.3333 gives 100, 12.3456 gives 12.346; a negative value is not raised
// to 0.
core::Currency abzugProzent(core::Currency wert) {
  const core::Currency hundert = core::Currency::fromInt(100);
  if (wert > hundert) wert = hundert;
  return core::Currency::fromDouble(AufXStellenRunden(alsDouble(wert), 3));
}

core::Currency rappen(core::Currency wert) { return core::amountOf(core::formatPattern(wert, u"0.00")); }

QString prozent(double faktor) { return verein::formatDezimal(faktor, 1, 3, true); }

// A cut name has 20 characters, the dots included.
QString kurzerGemeindename(const QString& name) {
  constexpr int kNameLaenge = 17;
  return name.size() > kNameLaenge ? name.left(kNameLaenge) + QStringLiteral("...") : name;
}

}  // namespace canton
