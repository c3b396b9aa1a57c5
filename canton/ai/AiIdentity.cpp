#include "canton/ai/AiCantonLayer.h"

namespace canton::ai {

// German forms, no guided input, no PDF417 symbol; the intermediate-year mode on after the
// first start step.
BuildIdentity appenzellInnerrhodenIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("AI");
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

}  // namespace canton::ai
