#pragma once

#include "canton/common/TakeoverWalk.h"

// The previous-year takeover of the sheets EE0 to EE3 (form code "E1"), shared by the builds
// whose catalogue has them: the texts of page A but the place and date (A024) of each sheet
// last year's return holds; every sheet is stored, one it lacks empty. A failure is shown
// with "EE".
namespace canton {

TakeoverForm takeoverFormEE();

}  // namespace canton
