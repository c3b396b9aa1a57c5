/*
 * Starts the program for Zurich: RunBuild takes over two newly made Zurich objects, and its result
 * is the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::zh::zurichIdentity(), std::make_unique<canton::zh::ZhCantonLayer>(),
                          std::make_unique<canton::zh::ZhFirmenBerechnung>());
}
