/*
 * Starts the Thurgau program: RunBuild gets its identity, canton layer and TgFirmenBerechnung, and
 * supplies the exit code.
 */
#include "canton/common/StartBuild.h"
#include "canton/tg/TgCantonLayer.h"
#include "canton/tg/TgFirmenBerechnung.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::tg::thurgauIdentity(), std::make_unique<canton::tg::TgCantonLayer>(),
                          std::make_unique<canton::tg::TgFirmenBerechnung>());
}
