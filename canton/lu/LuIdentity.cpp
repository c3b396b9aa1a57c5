/*
 * Fills in the fixed settings that identify this build, among them the canton code LU and the year
 * 2015, and returns them as a new object on each call.
 */
#include "canton/lu/LuCantonLayer.h"

namespace canton::lu {

BuildIdentity luzernIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("LU");
  identity.WHEingabe = true;
  identity.NoAssistent = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.PDF417 = true;
  identity.Language = 0;
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::lu
