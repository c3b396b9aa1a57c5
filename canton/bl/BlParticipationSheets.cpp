#include "canton/bl/BlCantonLayer.h"

namespace canton::bl {

// The participation deduction of EB 08 computes nothing yet; the sheet calculations bring it.
void BlCantonLayer::KalkFormBE() {}

}  // namespace canton::bl
