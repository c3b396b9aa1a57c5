#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Fribourg form routines besides the companies' main return, each on the open form's arrays
// with what it reads besides handed in by the canton layer or a test. An amount beyond the range
// is an error naming its field, raised before anything changes.
namespace canton::fr {

// The five head fields from text value `offset` of a page: municipality, register number, name,
// second name line and the tax period ("2014" when the business year starts in the year before
// the program year, else "2013/14").
void KopfdatenSetzen(Sheet& sheet, int offset, int page);

// The securities list WJ: its head and place (the caller rebuilds its tables).
void KalkFormWJOn(core::ValueArrays& pages, const SheetInputs& in);
// The property return HJ: its head and, while its rows are linked, the five property rows.
void KalkFormHJOn(core::ValueArrays& pages, const SheetInputs& in);
// The additional information ZE: its head, the two differences and its place.
void KalkFormZEOn(core::ValueArrays& pages, const SheetInputs& in);
// The further properties GX and VX: the numbers of the sheet's eight rows and, while linked,
// their values.
void KalkFormGXOn(core::ValueArrays& pages, const SheetInputs& in);
// The depreciation sheet AA: place, head, the seven rows of both pages and the reserves.
void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in);
// The participations AB: place, head, the fourteen rows' shares, quotas and yields, the totals
// and the reduction percentage; `mainProfit` is the main return's federal profit (C.VN37).
void KalkFormABOn(core::ValueArrays& pages, const SheetInputs& in, const QString& mainProfit);
// The associations' return VE: address and contact, page C's two columns with the losses carried
// forward, the Fribourg share of the allocation sheets and page D's capital; the default place
// (D.VA7), which is also the answer.
QString KalkFormVEOn(core::ValueArrays& pages, const SheetInputs& in);
// An allocation sheet IJ: head, the four keys over the five canton columns with the totals over
// every stored sheet, the leading column's profit and the distribution.
void KalkFormIJOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::fr
