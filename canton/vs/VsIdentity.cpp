#include "canton/vs/VsCantonLayer.h"

namespace canton::vs {

// French forms, the guided input offered, PDF417 on (the build writes no barcode document); the
// intermediate-year mode on after the first start step.
BuildIdentity valaisIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("VS");
  identity.WHEingabe = true;
  identity.NoAssistent = false;
  identity.Language = 1;
  identity.PDF417 = true;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::vs
