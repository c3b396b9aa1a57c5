// The forms-menu entries of the shareholder sheets and of the capital gain sheets: what each
// sheet holds instead of its plain stored caption.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/SeriesCaptions.h"

namespace canton::gr {
namespace {

MenuSeries shareholderSheets() {
  QStringList sheets;
  for (const QChar sheet : QStringLiteral("0123456789ABCDE")) sheets << QStringLiteral("BS") + sheet;
  return {sheets, " BSA", "BS", 2, 5, ""};
}

}  // namespace

void GrCantonLayer::SerienMenusBeschriften(bool reset) { relabelSeries(shareholderSheets(), reset); }

void GrCantonLayer::SerienMenusBeschriftenK(bool reset) { canton::SerienMenusBeschriftenK(reset); }

void GrCantonLayer::SeriesMenuCaptions(bool reset) {
  SerienMenusBeschriften(reset);
  SerienMenusBeschriftenK(reset);
}

}  // namespace canton::gr
