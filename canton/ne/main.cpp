/*
 * Hands the Neuchâtel identity and newly made layer and calculation objects to RunBuild, whose
 * result becomes the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/ne/NeCantonLayer.h"
#include "canton/ne/NeFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ne::neuchatelIdentity(), std::make_unique<canton::ne::NeCantonLayer>(),
                          std::make_unique<canton::ne::NeFirmenBerechnung>());
}
