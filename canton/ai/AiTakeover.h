#pragma once

#include "canton/common/TakeoverWalk.h"

// The Appenzell Innerrhoden previous-year takeover of the main return.
namespace canton::ai {

// The main return's lasting texts and its loss table moved on by one year, with last year's
// results of both columns before the loss offset as the newest year.
const TakeoverForm& DatenuebernahmeGH();

}  // namespace canton::ai
