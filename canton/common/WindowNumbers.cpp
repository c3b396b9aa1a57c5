#include "canton/common/WindowNumbers.h"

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

}  // namespace canton
