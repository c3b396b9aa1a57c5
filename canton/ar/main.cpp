/*
 * Hands this build's identity, canton layer and company calculation to RunBuild, whose result
 * becomes the exit code.
 */
#include "canton/ar/ArCantonLayer.h"
#include "canton/ar/ArFirmenBerechnung.h"
#include "canton/common/StartBuild.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ar::appenzellIdentity(), std::make_unique<canton::ar::ArCantonLayer>(),
                          std::make_unique<canton::ar::ArFirmenBerechnung>());
}
