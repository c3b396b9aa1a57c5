#include "canton/common/StartBuild.h"
#include "canton/fl/FlCantonLayer.h"

// The Liechtenstein build has no company computation window of its own.
int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::fl::liechtensteinIdentity(), std::make_unique<canton::fl::FlCantonLayer>());
}
