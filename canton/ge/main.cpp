#include "canton/common/StartBuild.h"
#include "canton/ge/GeCantonLayer.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ge::genevaIdentity(), std::make_unique<canton::ge::GeCantonLayer>());
}
