/*
 * Fills a BuildIdentity with the fixed values of the Solothurn edition; it takes no input and
 * reads no state, so each call returns the same values.
 */
#include "canton/so/SoCantonLayer.h"

namespace canton::so {

BuildIdentity solothurnIdentity() {
  BuildIdentity identity;
  identity.Kanton = QStringLiteral("SO");
  identity.NatJur = QStringLiteral("J");
  identity.Language = 0;
  identity.PDF417 = true;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::so
