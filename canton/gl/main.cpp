#include "canton/common/StartBuild.h"
#include "canton/gl/GlCantonLayer.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::gl::glarusIdentity(), std::make_unique<canton::gl::GlCantonLayer>());
}
