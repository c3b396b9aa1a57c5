/*
 * Starts the Lucerne build: the corporations' window is set before RunBuild takes over with the
 * identity, canton layer and company calculation, and RunBuild's result is the exit code.
 */
#include "canton/common/KorporationsFenster.h"
#include "canton/common/StartBuild.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "canton/lu/LuKorporationBerechnung.h"

int main(int argc, char* argv[]) {
  canton::setKorporationsFenster(std::make_unique<canton::lu::LuKorporationsFenster>());
  return canton::RunBuild(argc, argv, canton::lu::luzernIdentity(), std::make_unique<canton::lu::LuCantonLayer>(),
                          std::make_unique<canton::lu::LuFirmenBerechnung>());
}
