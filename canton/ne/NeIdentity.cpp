#include "canton/ne/NeCantonLayer.h"

namespace canton::ne {

// French forms, no guided input, no PDF417 barcode; the intermediate-year mode on after the
// configuration step.
BuildIdentity neuchatelIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("NE");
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

}  // namespace canton::ne
