/*
 * Maps a canton code to its export routine by exact, case-sensitive comparison; the null check
 * comes first because the Geneva and Zug exports take the window by reference, so no window also
 * answers 0.
 */
#include "office/FristExportKanton.h"

#include "office/FristDateiExport.h"

namespace office {

std::int16_t FristExportVD(bool, frmBlaetternFristen*, bool, bool) { return 0; }

std::int16_t FristExportKanton(bool preview, frmBlaetternFristen* window, bool listPerAuthority, int, bool,
                               const QString& kanton, bool asFile) {
  if (!window) return 0;
  if (kanton == QLatin1String("GE")) return EmailFristenGE(preview, *window, asFile);
  if (kanton == QLatin1String("ZG")) return EmailFristenZG(preview, *window, asFile);
  if (kanton == QLatin1String("VD")) return FristExportVD(preview, window, listPerAuthority, true);
  return 0;
}

}  // namespace office
