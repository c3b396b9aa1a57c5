#include "canton/common/StartBuild.h"
#include "canton/fl/FlCantonLayer.h"
#include "canton/fl/FlSecuritiesRevaluation.h"

// The Liechtenstein build has no company computation window of its own; the confirmation of
// the browser's revaluation mode values the securities schedules.
int main(int argc, char* argv[]) {
  canton::fl::installWertschriftenNeubewertung();
  return canton::RunBuild(argc, argv, canton::fl::liechtensteinIdentity(), std::make_unique<canton::fl::FlCantonLayer>());
}
