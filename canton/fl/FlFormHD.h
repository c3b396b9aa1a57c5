#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The tax allocation form HD of the Liechtenstein build: page A's key percentages, allocation
// percentage and quarterly rows, then page B's municipality columns and amount chain.
namespace canton::fl {

// What the routine reads besides the form's arrays.
struct FlHdInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // The return's municipality.
  QString municipality;
};

// Runs page A, then page B, on a copy of the form's arrays and stores the copy at the end.
// `mainForm` gives the main return's values as they stand in memory.
void KalkFormHDOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const FlHdInputs& in);

}  // namespace canton::fl
