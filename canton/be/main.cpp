/*
 * Starts the build with the Bern identity and passes RunBuild sole ownership of both Bern objects.
 */
#include "canton/be/BeCantonLayer.h"
#include "canton/be/BeFirmenBerechnung.h"
#include "canton/common/StartBuild.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::be::bernIdentity(), std::make_unique<canton::be::BeCantonLayer>(),
                          std::make_unique<canton::be::BeFirmenBerechnung>());
}
