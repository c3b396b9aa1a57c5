#include "canton/zg/ZgCantonLayer.h"

namespace canton::zg {

// The Zug form routines compute nothing yet; the calculations bring their bodies.
void ZgCantonLayer::KalkVJ() {}
void ZgCantonLayer::KalkWJ() {}
void ZgCantonLayer::KalkAB(int) {}
void ZgCantonLayer::KalkBL() {}
void ZgCantonLayer::KalkBC() {}
void ZgCantonLayer::VerzeichnisAufstellung() {}
void ZgCantonLayer::BeteiligungenAufstellung() {}

}  // namespace canton::zg
