#include "canton/common/StartBuild.h"
#include "canton/fr/FrCantonLayer.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::fr::fribourgIdentity(), std::make_unique<canton::fr::FrCantonLayer>());
}
