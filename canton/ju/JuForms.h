#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

// The Jura supplementary forms on the open form's arrays, with what they read besides handed in
// by the canton layer or a test. Each routine fills the default place of SheetInputs into its
// empty place field; an amount beyond the range is an error naming its field, raised before
// anything changes.
namespace canton::ju {

// Form 112: the year defaults and the total of its every third value.
void KalkHJOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 116: the business year's end, the rows of page B and the two columns of page A.
void KalkF6On(core::ValueArrays& pages, const SheetInputs& in);
// Form 117: the two columns of page A with their percentages (the share handed to the main
// return) and the figures of page B.
void KalkCAOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 119: the five participations with their percentages and results, the main return's two
// profits (from its arrays) and the two percentages handed to the main return.
void KalkABOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 119A: the twelve rows with their dates and the two totals.
void KalkINOn(core::ValueArrays& pages, const SheetInputs& in);
// The depreciation table: the year fields, the ten rows and the total handed to the main return.
void KalkAAOn(core::ValueArrays& pages, const SheetInputs& in);

// Form 120 (each sheet alike): the register number and the address.
void KalkACOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 122: the row, column and grand totals of both pages.
void KalkDDOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 123: the totals of both pages and their difference.
void KalkBROn(core::ValueArrays& pages, const SheetInputs& in);
// Form 124: the two columns of both pages and their differences.
void KalkFNOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 126: the header and the totals and shares of its tables.
void KalkPAOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 126 of the Raiffeisen banks: the header and the totals and shares of its three tables.
void KalkP2On(core::ValueArrays& pages, const SheetInputs& in);
// Form 127: the name and register number.
void KalkRROn(core::ValueArrays& pages, const SheetInputs& in);
// Form 128: the name, the register number and the totals of both pages.
void KalkRLOn(core::ValueArrays& pages, const SheetInputs& in);
// Form 129B: the address, the register number and the two column totals.
void KalkLROn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ju
