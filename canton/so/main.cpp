/*
 * Starts the Solothurn build with its identity, canton layer and company computation; RunBuild's
 * result is the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/so/SoCantonLayer.h"
#include "canton/so/SoFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::so::solothurnIdentity(), std::make_unique<canton::so::SoCantonLayer>(),
                          std::make_unique<canton::so::SoFirmenBerechnung>());
}
