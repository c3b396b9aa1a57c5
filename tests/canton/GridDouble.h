#pragma once

#include "tests/canton/MarkedGrid.h"

namespace canton_testing {

// A schedule window's grid in memory for tests that read only its texts.
using GridDouble = MarkedGrid;

}  // namespace canton_testing
