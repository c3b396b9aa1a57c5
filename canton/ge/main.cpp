/*
 * Starts the Geneva build, registering the barcode import window before RunBuild takes over with
 * the identity and canton layer.
 */
#include "canton/common/StartBuild.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/frmImportBarcode.h"

int main(int argc, char* argv[]) {
  canton::setBarcodeImportWindow(canton::ge::showImportBarcode);
  return canton::RunBuild(argc, argv, canton::ge::genevaIdentity(), std::make_unique<canton::ge::GeCantonLayer>());
}
