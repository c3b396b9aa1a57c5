/*
 * Starts the Schwyz build by handing RunBuild its identity and ownership of its canton layer and
 * calculation object.
 */
#include "canton/common/StartBuild.h"
#include "canton/sz/SzCantonLayer.h"
#include "canton/sz/SzFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::sz::schwyzIdentity(), std::make_unique<canton::sz::SzCantonLayer>(),
                          std::make_unique<canton::sz::SzFirmenBerechnung>());
}
