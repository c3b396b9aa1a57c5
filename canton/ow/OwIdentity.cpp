/*
 * Supplies the fixed settings that identify this build, returned by value so that each caller gets
 * its own copy.
 */
#include "canton/ow/OwCantonLayer.h"

namespace canton::ow {

// German forms; the build prints Aztec symbols, no PDF417.
BuildIdentity obwaldenIdentity() {
  BuildIdentity identity;
  // ow::Kalk compares the canton code with exactly this text.
  identity.Kanton = QStringLiteral("OW");
  identity.NatJur = QStringLiteral("J");
  identity.Language = 0;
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

}  // namespace canton::ow
