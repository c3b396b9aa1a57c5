/*
 * Hands RunBuild the Ticino identity and two newly created Ticino objects, and returns its result
 * as exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/ti/TiCantonLayer.h"
#include "canton/ti/TiFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ti::ticinoIdentity(), std::make_unique<canton::ti::TiCantonLayer>(),
                          std::make_unique<canton::ti::TiFirmenBerechnung>());
}
