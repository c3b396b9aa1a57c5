/*
 * Starts the Jura program by passing its identity, canton layer and company calculation to the
 * shared RunBuild.
 */
#include "canton/common/StartBuild.h"
#include "canton/ju/JuCantonLayer.h"
#include "canton/ju/JuFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ju::juraIdentity(), std::make_unique<canton::ju::JuCantonLayer>(),
                          std::make_unique<canton::ju::JuFirmenBerechnung>());
}
