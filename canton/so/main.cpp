#include "canton/common/StartBuild.h"
#include "canton/so/SoCantonLayer.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::so::solothurnIdentity(), std::make_unique<canton::so::SoCantonLayer>());
}
