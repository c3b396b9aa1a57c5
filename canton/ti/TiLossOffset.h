#pragma once

#include "core/ValueArrays.h"

// The loss offset over seven years that Modulo A, B and C share: a column of seven yearly
// results followed by an eighth line for the losses already set off, which has a link flag of
// its own.
namespace canton::ti {

// Where one column lies on a page: its seven results from `firstResult` on, its eighth line
// and that line's flag, and the computed values that take the losses and the loss still open.
struct LossColumn {
  int page;
  int firstResult;
  int eighthLine;
  int eighthFlag;
  int lossesValue;
  int openValue;
};

// A loss adds to the losses and the balance; a profit sets off earlier losses up to their
// amount and never makes the balance positive. The losses (negative or empty) go into the
// losses value, the losses set off into the eighth line while its flag is "1", and the loss
// still open (negative or empty) into the open value.
void OffsetLosses(core::ValueArrays& arrays, const LossColumn& column);

}  // namespace canton::ti
