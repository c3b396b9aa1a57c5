#include "canton/tg/TgCantonLayer.h"

namespace canton::tg {

// German forms, the guided input offered, the PDF417 barcode on; the intermediate-year mode on
// after the first start step.
BuildIdentity thurgauIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("TG");
  identity.WHEingabe = true;
  identity.NoAssistent = false;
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

}  // namespace canton::tg
