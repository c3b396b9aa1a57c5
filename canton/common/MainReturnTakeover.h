#pragma once

#include "canton/common/TakeoverWalk.h"

#include <cstdint>

// The previous-year takeover of the builds that carry only their main return themselves.
namespace canton {

// Walks the ticked rows of the carry-over window: the main return ("GHS") by the build's
// routine, every other group by the shared carry-over of the federal forms; the takeover's
// date is written when the window reports success. False when a form was not carried over
// completely.
bool MainReturnTakeover(core::TakeoverServices& services, const TakeoverForm& mainReturn, std::int32_t oldReturnId,
                        std::int32_t newReturnId);

}  // namespace canton
