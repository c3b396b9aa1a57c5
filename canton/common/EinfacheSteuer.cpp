/*
 * Rounds, tests and rates an amount for a simple tax, and scales such a tax by a multiplier.
 */
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DecimalFactor.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <cmath>

namespace canton {
namespace {


}  // namespace

core::Currency Einfache_Steuer(core::Currency amount, double rate, core::Currency threshold, double factor,
                               double deduction) {
  // The threshold is compared after this rounding: 1,050 with factor 100 becomes 1,000 and falls
  // below a threshold of 1,020.
  if (factor >= 1) amount = core::Currency::fromDouble(std::max(0.0, std::floor(alsDouble(amount) / factor) * factor));
  if (amount < threshold) return {};
  return core::Currency::fromDouble((100 - deduction) / 100 * alsDouble(amount) * rate);
}

core::Currency Steueranteil(core::Currency einfach, double faktor) {
  // An empty formatted text counts as 0 and never reaches amountOf.
  std::int16_t stellen = 9;
  const QString text = core::Fn_Fmt(core::FNRUND(core::timesFactor(einfach, faktor)), stellen, 2);
  return text.isEmpty() ? core::Currency() : core::amountOf(text);
}

}  // namespace canton
