/*
 * Starts the Fribourg program: RunBuild receives its identity, canton layer and company
 * calculation, and supplies the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/fr/FrCantonLayer.h"
#include "canton/fr/FrFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::fr::fribourgIdentity(), std::make_unique<canton::fr::FrCantonLayer>(),
                          std::make_unique<canton::fr::FrFirmenBerechnung>());
}
