/*
 * Hands the shared start routine the Valais identity and two newly made Valais objects, and exits
 * with its result.
 */
#include "canton/common/StartBuild.h"
#include "canton/vs/VsCantonLayer.h"
#include "canton/vs/VsFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::vs::valaisIdentity(), std::make_unique<canton::vs::VsCantonLayer>(),
                          std::make_unique<canton::vs::VsFirmenBerechnung>());
}
