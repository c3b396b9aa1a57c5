/*
 * Fills the fixed settings of the Zug build, among them the canton code "ZG", without which the
 * company computation returns an empty result, and the year 2015.
 */
#include "canton/zg/ZgCantonLayer.h"

namespace canton::zg {

BuildIdentity zugIdentity() {
  BuildIdentity identity;
  identity.Kanton = QStringLiteral("ZG");
  identity.NatJur = QStringLiteral("J");
  identity.Language = 0;
  identity.WHEingabe = true;
  identity.NoAssistent = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.PDF417 = true;
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::zg
