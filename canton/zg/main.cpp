/*
 * Starts the Zug build by handing its identity, canton layer and calculation to RunBuild, whose
 * result becomes the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/zg/ZgCantonLayer.h"
#include "canton/zg/ZgFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::zg::zugIdentity(), std::make_unique<canton::zg::ZgCantonLayer>(),
                          std::make_unique<canton::zg::ZgFirmenBerechnung>());
}
