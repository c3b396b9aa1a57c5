/*
 * Builds a fresh BuildIdentity for Graubünden on each call, from fixed values and without any
 * input; members not set here keep what BuildIdentity itself gives them.
 */
#include "canton/gr/GrCantonLayer.h"

namespace canton::gr {

BuildIdentity grisonsIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("GR");
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.Language = 0;
  identity.PDF417 = true;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::gr
