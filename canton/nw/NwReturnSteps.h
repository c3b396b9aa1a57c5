#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <initializer_list>

// The steps the association and the corporation return share.
namespace canton::nw {

// Register number, PID and letter address on page A, the business year on page B.
void returnHeader(Sheet& s);
// The link state VD(B, state) of a pair of page-B amounts becomes "1" when blank and both
// amounts agree once trimmed (two empty amounts agree too).
void switchOnAgreeing(core::ValueArrays& pages, int state, int first, int second);
// The link states of the page become "1" when empty.
void switchOnEmptyAt(core::ValueArrays& pages, int page, std::initializer_list<int> indices);

}  // namespace canton::nw
