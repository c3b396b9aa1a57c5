#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Thurgau sheets on the open sheet's arrays, with what they read besides handed in by the
// canton layer or a test. Each runs on a copy of the arrays, amounts checked first, and stores
// the copy at its end, so that an error leaves the sheet as it was.
namespace canton::tg {

// Real estate: the address, the total value and its share, the yields net of costs and the
// place.
void KalkFormHJOn(core::ValueArrays& pages, const SheetInputs& in);
// Permanent establishments: the one-line address, the two totals and the shares.
void KalkFormSAOn(core::ValueArrays& pages, const SheetInputs& in);
// Administrative and mixed companies: the three columns of page C, additions and deductions,
// and the share of the profit taxed.
void KalkFormHVOn(core::ValueArrays& pages, const SheetInputs& in);
// Depreciation and provisions: per row the book values and the rate.
void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in);
// Participations: the shares, incomes and the deduction percentage of the profit base, which is
// the out-of-canton return's record for a company seated outside the canton and else the
// main return's last computed profit (`profitBase`).
void KalkFormABOn(core::ValueArrays& pages, const SheetInputs& in, bool outOfCanton, const QString& profitBase);
// Hidden equity: the admissible borrowed capital by rates of the assets and the hidden equity.
void KalkFormBVOn(core::ValueArrays& pages, const SheetInputs& in);
// The cost-proof sheets of the federal (ND) and the cantonal (NS) tax.
void KalkFormNDOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::tg
