#pragma once

#include "canton/common/HandOverRecord.h"

namespace canton::ge {
namespace handover = canton::handover;
}  // namespace canton::ge
