#include "canton/ti/TiCantonLayer.h"

namespace canton::ti {

// Italian forms, guided input offered, PDF417 switched on although no Ticino page carries a
// canton symbol.
BuildIdentity ticinoIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("TI");
  identity.WHEingabe = true;
  identity.NoAssistent = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.PDF417 = true;
  identity.Language = 2;
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::ti
