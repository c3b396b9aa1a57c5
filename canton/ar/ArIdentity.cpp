#include "canton/ar/ArCantonLayer.h"

namespace canton::ar {

// German forms, no guided input, no PDF417 barcode; the intermediate-year mode on after the
// first start step.
BuildIdentity appenzellIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("AR");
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

}  // namespace canton::ar
