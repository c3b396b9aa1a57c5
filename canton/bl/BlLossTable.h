#pragma once

#include "canton/common/FormFields.h"

#include <QString>

// The loss offset table shared by the main return (page D) and the associations' return:
// eight lines of two columns, each line's right value following its left one while linked.
namespace canton::bl {

struct LossColumn {
  QString losses;  // the sum of the lines below 0
  QString used;    // what later profits offset of them
};

// Walks one column's eight values in order: a loss adds to the losses and the balance; a
// profit uses at most what the balance still holds and never makes the balance positive.
LossColumn walkLosses(FormFields& f, int page, int firstIndex);

// Copies each linked line's left value to its right one: line j is at firstIndex + 2j, its
// flag at hidden value firstFlag + j.
void copyLossLines(FormFields& f, int page, int firstIndex, int firstFlag);

}  // namespace canton::bl
