#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"

namespace canton::ge {

// As the BL list; the message table is the one loaded when the VP page opened.
void GeCantonLayer::CheckFormVP() { checks::checkRegisterList(QStringLiteral("VPLVPAVX000"), 6, 122); }

}  // namespace canton::ge
