#include "canton/common/WindowNumbers.h"

#include "canton/common/BerechnungFelder.h"

#include "core/Error.h"
#include "core/NumericValue.h"

namespace canton {

double alsDouble(core::Currency amount) { return static_cast<double>(amount.raw()) / core::Currency::kScale; }

QString ohneApostroph(const QString& text) { return QString(text).remove(QLatin1Char('\'')); }

double zahl(const QString& text) {
  try {
    return core::numericValue(text);
  } catch (const core::Error&) {
    return 0;
  }
}

core::Currency abzugProzent(core::Currency wert) {
  const core::Currency hundert = core::Currency::fromInt(100);
  if (wert > hundert) wert = hundert;
  return core::Currency::fromDouble(AufXStellenRunden(alsDouble(wert), 3));
}

}  // namespace canton
