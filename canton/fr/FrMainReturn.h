#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Fribourg companies' main return on its arrays, with what it reads besides (master data,
// letter address, the stored records of the allocation, participation and depreciation
// sheets) handed in by the canton layer or a test.
namespace canton::fr {

// What the main return's calculation hands to the rest of the program.
struct FrMainReturnResult {
  QString record;  // the hand-over record of page A (ten items), which the tax window reads
  QString place;   // the default place of empty place fields (D.VA61)
};

// The main return GH: the address and contact of page A, the two profit columns of page C
// with the carried-forward losses kept at or below zero, the Fribourg share of the allocation
// sheets, the participation reduction and the depreciation totals, the capital, the property
// rows and gross receipts of page D, and the record. An amount beyond the range is an error
// naming its field, raised before anything changes.
FrMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

}  // namespace canton::fr
