#pragma once

#include "canton/common/Sheet.h"

#include <functional>

// What a canton's form routines read besides the open form's arrays, taken from the program's
// globals: the hand-over records, the master data, the letter address and the main return's
// arrays in memory.
namespace canton {

// The inputs of the routine of a form code; the main return ("GH") has the group "GHS", any
// other form the group of the open page.
SheetInputs sheetInputs(const char* formCode);

// Runs a routine on a copy of the open form's arrays (runOnCopy) with the inputs of its code.
void runSheet(const char* formCode, const std::function<void(Sheet&)>& routine);

}  // namespace canton
