#include "canton/common/StartBuild.h"
#include "canton/nw/NwCantonLayer.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::nw::nidwaldenIdentity(), std::make_unique<canton::nw::NwCantonLayer>());
}
