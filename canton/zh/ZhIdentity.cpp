#include "canton/zh/ZhCantonLayer.h"

namespace canton::zh {

// The form language is not fixed: Projekt's initial language (German) stays.
BuildIdentity zurichIdentity() {
  BuildIdentity identity;
  identity.Kanton = QStringLiteral("ZH");
  identity.NatJur = QStringLiteral("J");
  identity.WHEingabe = true;
  identity.NoAssistent = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.PDF417 = true;
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::zh
