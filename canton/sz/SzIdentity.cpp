#include "canton/sz/SzCantonLayer.h"

namespace canton::sz {

// German forms, no guided input, no PDF417 symbol (the pages carry Code 128 form numbers);
// the intermediate-year mode on after the first start step.
BuildIdentity schwyzIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("SZ");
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

}  // namespace canton::sz
