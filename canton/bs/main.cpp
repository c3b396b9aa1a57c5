/*
 * Starts the Basel-Stadt program by handing its identity, canton layer and calculation object to
 * the shared RunBuild.
 */
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsFirmenBerechnung.h"
#include "canton/common/StartBuild.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::bs::baselIdentity(), std::make_unique<canton::bs::BsCantonLayer>(),
                          std::make_unique<canton::bs::BsFirmenBerechnung>());
}
