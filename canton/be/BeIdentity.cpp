/*
 * Supplies the fixed settings by which the Bern build identifies itself.
 */
#include "canton/be/BeCantonLayer.h"

namespace canton::be {

BuildIdentity bernIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  // The company tax computation Kalk computes nothing for a canton code other than "BE".
  identity.Kanton = QStringLiteral("BE");
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.Language = 0;
  identity.PDF417 = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::be
