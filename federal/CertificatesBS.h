#pragma once

#include "federal/FormCalculations.h"

#include <cstdint>

// The certificates form BS: sixteen one-page sheets BS0 … BS9, BSA … BSF, each naming one
// party and totalling six amounts. A build whose forms menu registers the sheets calls these.
namespace federal {

// Computes the open BS sheet: its captions, place, header, total and difference.
void CalcFormBS(CalcRun& run);
// Names the sheets' menu entries and page titles after their parties; the all flag 0 is the
// only one defined. A missing menu entry ends the walk without a redraw.
void UpdateFormBSCaptions(std::int16_t allFlag);

}  // namespace federal
