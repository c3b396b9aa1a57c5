#pragma once

#include "canton/common/FormFields.h"

#include <QString>

// The loss offset table shared by the main return (page D) and the associations' return:
// eight lines of two columns, each line's right value following its left one while linked.
namespace canton::bl {

// Where a return keeps its loss table: the first line's left value on page D, the two
// columns' offset amounts, and the page-B fields that take each column's remaining loss
// while their flag is set.
struct LossTableFields {
  int firstIndex;
  const char* usedLeft;
  const char* usedRight;
  const char* leftFlag;
  const char* leftTarget;
  const char* rightFlag;
  const char* rightTarget;
};

// The whole table: the linked lines copied, both columns walked, their losses in DVR000/001,
// the offsets (while DVD009/010) and what remains in DVR002/003, carried to page B.
void fillLossTable(FormFields& f, const LossTableFields& at);

}  // namespace canton::bl
