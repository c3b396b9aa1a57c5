#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Schwyz main return on its arrays, with what it reads besides handed in by the canton layer
// or a test.
namespace canton::sz {

// What the main return's calculation hands to the rest of the program.
struct SzMainReturnResult {
  QString record;   // the hand-over record of page A (14 items)
  QString place;    // the default place of empty place fields (GHD.A016)
  QString profit;   // the profit the federal participation form reads (GHB.N052)
  bool holding = false;  // GHD.A000 reads "Holdinggesellschaft" (master data `Mitarbeit`)
  bool mixed = false;    // GHD.A000 reads "Gemischte Gesellschaft" (master data `MitarbeitVoll`)
};

// The main return GH: the head of page A from the master data, the profit of page B in its two
// columns with the depreciation sheet's loss offsets, the allocation sheets' shares and the
// participation deduction, the capital of page C, the company kind of page D and the record.
// Runs on a copy, stored at its end; an amount beyond the range is an error naming its field,
// and the arrays stay as they were.
SzMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

// The sum over the page-A records of the allocation sheets SS0 to SS6 of item n, one sheet
// after the other; a missing sheet's item counts as 0.
QString allocationSum(const Sheet& s, int n);

}  // namespace canton::sz
