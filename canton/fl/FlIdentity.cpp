/*
 * Builds the fixed settings of the Liechtenstein build; it reads no state, so each call returns
 * the same values, and fields not set here keep BuildIdentity's defaults.
 */
#include "canton/fl/FlCantonLayer.h"

namespace canton::fl {

BuildIdentity liechtensteinIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("FL");
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.Language = 0;
  identity.PDF417 = true;
  identity.BarcodeVer = QStringLiteral("1.0");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::fl
