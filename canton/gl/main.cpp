/*
 * Hands the Glarus identity, canton layer and calculation object to RunBuild, whose result becomes
 * the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/gl/GlCantonLayer.h"
#include "canton/gl/GlFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::gl::glarusIdentity(), std::make_unique<canton::gl::GlCantonLayer>(),
                          std::make_unique<canton::gl::GlFirmenBerechnung>());
}
