#include "office/FristExportKanton.h"

namespace office {

std::int16_t FristExportGE(bool, frmBlaetternFristen*, bool, int, bool, const QString&, bool) { return 0; }

std::int16_t FristExportZG(bool, frmBlaetternFristen*, bool, int, bool, const QString&, bool) { return 0; }

std::int16_t FristExportVD(bool, frmBlaetternFristen*, bool, bool) { return 0; }

std::int16_t FristExportKanton(bool preview, frmBlaetternFristen* window, bool listPerAuthority, int copies,
                               bool spare, const QString& kanton, bool asFile) {
  if (kanton == QLatin1String("GE"))
    return FristExportGE(preview, window, listPerAuthority, copies, spare, kanton, asFile);
  if (kanton == QLatin1String("ZG"))
    return FristExportZG(preview, window, listPerAuthority, copies, spare, kanton, asFile);
  if (kanton == QLatin1String("VD")) return FristExportVD(preview, window, listPerAuthority, true);
  return 0;
}

}  // namespace office
