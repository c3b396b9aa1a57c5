#pragma once

#include "core/Error.h"

namespace testing_support {

// The number of the core::Error that `action` throws, or 0 when it completes.
template <typename Action>
int errorNumber(Action&& action) {
  try {
    action();
  } catch (const core::Error& error) {
    return error.number();
  }
  return 0;
}

}  // namespace testing_support
