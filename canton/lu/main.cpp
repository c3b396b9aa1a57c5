#include "canton/common/StartBuild.h"
#include "canton/lu/LuCantonLayer.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::lu::luzernIdentity(), std::make_unique<canton::lu::LuCantonLayer>());
}
