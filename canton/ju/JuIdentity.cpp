/*
 * Returns the fixed settings that mark the build as Jura's, with canton code "JU" and year 2015,
 * as a fresh value on each call.
 */
#include "canton/ju/JuCantonLayer.h"

namespace canton::ju {

BuildIdentity juraIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("JU");
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.Language = 1;
  identity.PDF417 = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::ju
