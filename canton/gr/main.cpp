/*
 * Starts the Grisons build with its identity, canton layer and company computation, and returns
 * the start routine's exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::gr::grisonsIdentity(), std::make_unique<canton::gr::GrCantonLayer>(),
                          std::make_unique<canton::gr::GrFirmenBerechnung>());
}
