#include "canton/fr/FrCantonLayer.h"

namespace canton::fr {

// No form language of its own: the user's choice of German or French decides the page
// descriptions and the captions.
BuildIdentity fribourgIdentity() {
  BuildIdentity identity;
  identity.NatJur = QStringLiteral("J");
  identity.Kanton = QStringLiteral("FR");
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.PDF417 = false;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::fr
