/*
 * Starts the Nidwalden program by passing its identity and two canton objects to the shared start
 * routine.
 */
#include "canton/common/StartBuild.h"
#include "canton/nw/NwCantonLayer.h"
#include "canton/nw/NwFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::nw::nidwaldenIdentity(), std::make_unique<canton::nw::NwCantonLayer>(),
                          std::make_unique<canton::nw::NwFirmenBerechnung>());
}
