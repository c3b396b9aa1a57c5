#pragma once

#include "canton/common/Sheet.h"

namespace canton {

// Page B of a main return whose profit lies in two columns side by side (even values the first
// column, odd ones the second, a linked even value taking the one beside it): the sums and
// differences of both columns, the open losses of page D, the separate statements of B 46 and
// B 47 chosen through their dialogs' hidden values, the 360-day conversion of B 49 and the
// participation deduction of form AB in B 52 and B 53. B 40 is never linked and is cleared.
void KalkGewinnZweiSpalten(Sheet& s);

}  // namespace canton
