/*
 * Starts the Schaffhausen program: RunBuild receives the canton's identity, form layer and company
 * calculation, and its result becomes the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/sh/ShCantonLayer.h"
#include "canton/sh/ShFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::sh::schaffhausenIdentity(), std::make_unique<canton::sh::ShCantonLayer>(),
                          std::make_unique<canton::sh::ShFirmenBerechnung>());
}
