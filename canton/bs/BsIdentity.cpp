/*
 * Supplies the fixed settings that identify this build as the Basel-Stadt one for tax software of
 * the year 2015, returned by value so a caller's changes stay its own.
 */
#include "canton/bs/BsCantonLayer.h"

namespace canton::bs {

BuildIdentity baselIdentity() {
  BuildIdentity identity;
  identity.Kanton = QStringLiteral("BS");
  identity.NatJur = QStringLiteral("J");
  identity.Language = 0;
  identity.PDF417 = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  identity.ExemptTypesOddYearsOnly = true;
  return identity;
}

}  // namespace canton::bs
