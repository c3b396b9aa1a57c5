#pragma once

#include "canton/common/Sheet.h"

#include <QString>

// The questionnaire of partnerships (form CO) on the open form: the address block, the result
// lines, the split of two results of page B and one of page C over up to five partners by
// their shares, each remainder on the first partner so that the parts add up exactly. A share
// that is no number counts 0. Returns the default place of empty place fields.
namespace canton::ti {

QString KalkFormCOOn(Sheet& s);

}  // namespace canton::ti
