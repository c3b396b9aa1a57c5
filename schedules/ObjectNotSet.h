#pragma once

#include "core/Error.h"

namespace schedules {

// The error of a definition or page that is not there where one is needed.
inline constexpr int kObjectNotSet = 91;

inline core::Error objectNotSet() {
  return core::Error(kObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}

}  // namespace schedules
