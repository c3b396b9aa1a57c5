/*
 * Starts the Obwalden build by handing its identity, canton layer and company calculation to
 * RunBuild, whose result is the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/ow/OwCantonLayer.h"
#include "canton/ow/OwFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ow::obwaldenIdentity(), std::make_unique<canton::ow::OwCantonLayer>(),
                          std::make_unique<canton::ow::OwFirmenBerechnung>());
}
