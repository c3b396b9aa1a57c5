#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Schwyz sheets on the open form's arrays, with what they read besides handed in by the
// canton layer or a test. Each runs on a copy, stored at its end: an amount beyond the range is
// an error naming its field, and the arrays stay as they were.
namespace canton::sz {

// The depreciation sheet AA: the six asset columns of page A and the loss table of page B.
// True when a remaining loss (AAB.R006 or R007) is filled, so that the page is saved on leaving.
bool KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in);
// A supplementary depreciation sheet AK: the head and the asset columns of page A.
void KalkFormAKOn(core::ValueArrays& pages, const SheetInputs& in);
// The association return VJ; returns the default place of empty place fields (VJD.A018).
QString KalkFormVJOn(core::ValueArrays& pages, const SheetInputs& in);
// A debt list SJ: the column totals of both pages.
void KalkFormSJOn(core::ValueArrays& pages, const SheetInputs& in);
// A securities list WJ: the column totals; the first sheet also carries the follow-up sheets'
// totals and the federal securities form's items.
void KalkFormWJOn(core::ValueArrays& pages, const SheetInputs& in);
// The sector accounts SR, reading the main return's company kind.
void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::sz
