/*
 * Supplies the fixed settings that identify the Geneva build, among them canton, year and barcode
 * version; genevaIdentity() fills a fresh object on each call and returns it by value.
 */
#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

BuildIdentity genevaIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("GE");
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.PDF417 = true;
  identity.BarcodeVer = QStringLiteral("1.1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = true;
  return identity;
}

}  // namespace canton::ge
