#pragma once

#include "canton/common/TakeoverWalk.h"

// The Glarus previous-year takeover of the main return.
namespace canton::gl {

// The main return's texts, its dates of the equity statement moved on by a year, last year's
// closing equity as the opening one, and its loss table moved on by one year with last year's
// results as the newest year.
const TakeoverForm& UebernahmeFormGH();

}  // namespace canton::gl
