/*
 * Builds the fixed record that identifies the Schaffhausen version of the program; it reads no
 * outside state, so each call returns the same values in a fresh object.
 */
#include "canton/sh/ShCantonLayer.h"

namespace canton::sh {

BuildIdentity schaffhausenIdentity() {
  BuildIdentity identity;
  identity.Kanton = QStringLiteral("SH");
  identity.NatJur = QStringLiteral("J");
  identity.Language = 0;
  identity.WHEingabe = true;
  identity.NoAssistent = true;
  identity.PDF417 = true;
  identity.BarcodeVer = QStringLiteral("1");
  identity.Year = 2015;
  identity.NoOfVideos = 0;
  identity.Zwischen_Jahr = true;
  identity.HasZwischTax = false;
  identity.CheckMarkerFilesFirst = false;
  return identity;
}

}  // namespace canton::sh
