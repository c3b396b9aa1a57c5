#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

// The Obwalden segment accounts, hidden equity and extension request on the open form's arrays.
namespace canton::ow {

// The segment accounts SR: header, debt totals of the supplementary sheets and participation
// income while linked, row completions, column totals and shares, the allocation by the share
// of the first column and the results per column.
void KalkSROn(core::ValueArrays& pages, const SheetInputs& in);

// Hidden equity VK: the fixed rates of the asset rows (reset on every run), the allowed debt,
// the hidden equity and its interest.
void KalkVKOn(core::ValueArrays& pages, const SheetInputs& in);

// The extension request FR: place, PID and address; the contact block from the representative
// or the client while linked.
void KalkFROn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ow
