#include "canton/common/StartBuild.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::lu::luzernIdentity(), std::make_unique<canton::lu::LuCantonLayer>(),
                          std::make_unique<canton::lu::LuFirmenBerechnung>());
}
