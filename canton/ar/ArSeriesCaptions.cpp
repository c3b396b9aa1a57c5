// The forms-menu entries of the benefits sheets: the two names typed on each sheet instead of
// its plain stored caption.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/SeriesCaptions.h"

namespace canton::ar {
namespace {

MenuSeries benefitsSheets() {
  QStringList sheets;
  for (int n = 0; n <= 11; ++n) sheets << QStringLiteral("A%1").arg(n, 2, 10, QLatin1Char('0'));
  return {sheets, " AAA", "AA", 4, 5, "", 1, 2};
}

}  // namespace

void ArCantonLayer::SerienMenusEnable(bool reset) { relabelSeries(benefitsSheets(), reset); }

void ArCantonLayer::SeriesMenuCaptions(bool reset) { SerienMenusEnable(reset); }

}  // namespace canton::ar
