/*
 * Starts the Basel-Landschaft program: RunBuild gets the canton's identity, layer and calculation,
 * and its result becomes the exit code.
 */
#include "canton/bl/BlCantonLayer.h"
#include "canton/bl/BlFirmenBerechnung.h"
#include "canton/common/StartBuild.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::bl::baselLandIdentity(), std::make_unique<canton::bl::BlCantonLayer>(),
                          std::make_unique<canton::bl::BlFirmenBerechnung>());
}
