/*
 * Starts the shared program with the Uri identity, canton layer and company tax calculation and
 * returns its exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/ur/UrCantonLayer.h"
#include "canton/ur/UrFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ur::uriIdentity(), std::make_unique<canton::ur::UrCantonLayer>(),
                          std::make_unique<canton::ur::UrFirmenBerechnung>());
}
