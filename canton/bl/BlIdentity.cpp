/*
 * Builds the fixed set of values that marks this build as the Basel-Landschaft one for 2015;
 * nothing is read or computed, so each call returns equal values.
 */
#include "canton/bl/BlCantonLayer.h"

namespace canton::bl {

BuildIdentity baselLandIdentity() {
  BuildIdentity identity;
  identity.Kanton = QStringLiteral("BL");
  identity.NatJur = QStringLiteral("J");
  identity.Language = 0;
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.PDF417 = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::bl
