#pragma once

#include "core/ValueArrays.h"

// The simplified collective-investment form HH of the Liechtenstein build: up to six funds,
// counted by their category and averaged over the year by quarter, half-year or year.
namespace canton::fl {

// Runs pages A and B on a copy of the form's arrays and stores the copy at the end.
void KalkFormHHOn(core::ValueArrays& pages);

}  // namespace canton::fl
