// Steps of the Geneva tax computation that compute nothing yet: the main-return and
// tax-form calculations call them at their places, and each leaves the arrays as they are
// (the scales give no tax) until its own calculation replaces it here.
#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

void GeCantonLayer::KalkTRC() {}
// One pass without the iteration over the tax forms: pages A and B with page C, then page C.
void GeCantonLayer::KalkTR() {
  KalkTRKern();
  KalkTRC();
}
void GeCantonLayer::AztecInhaltGH(core::ValueArrays&) {}
void GeCantonLayer::KalkIBC(core::ValueArrays&, core::ValueArrays&) {}
void GeCantonLayer::RepartitionImpots(core::ValueArrays&, core::ValueArrays&) {}
core::Currency GeCantonLayer::GewinnsteuerStaffel(core::Currency, core::Currency) { return {}; }
core::Currency GeCantonLayer::KapitalsteuerStaffel(core::Currency, core::Currency) { return {}; }

}  // namespace canton::ge
