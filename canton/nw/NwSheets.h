#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Nidwalden forms besides the main return on the open form's arrays, with what they read
// besides handed in by the canton layer or a test: form 6K, the association and corporation
// returns and the two division accounts. Each calculation runs on a copy, stored at its end: an
// amount beyond the range is an error naming its field, and the arrays stay as they were. The
// readers switch the link states of a loaded form on where none is stored and, while a page
// prints, write its place-and-date line.
namespace canton::nw {

// Form 6K (securities, debts, real estate and liabilities, participations and their yield).
void LesenFormWJOn(core::ValueArrays& pages);
void KalkFormWJOn(core::ValueArrays& pages, const SheetInputs& in);

// The association return VJ: page B's even column serves the federal tax, the odd one the
// state tax. Returns the default place of empty place fields (VJD.A056).
void LesenFormVJOn(core::ValueArrays& pages);
QString KalkFormVJOn(core::ValueArrays& pages, const SheetInputs& in);
// Its record of page A: the state and the federal taxable profit and the taxable capital.
QString UebergabeFormVJOn(const core::ValueArrays& pages);

// The corporation return KJ: page B's left column serves the federal tax, the right one the
// state tax. Returns the default place of empty place fields (KJD.A047).
void LesenFormKJOn(core::ValueArrays& pages);
QString KalkFormKJOn(core::ValueArrays& pages, const SheetInputs& in);
// Its record of page A, always five items: the federal profit, "", the state profit, the
// taxable capital, "".
QString UebergabeFormKJOn(const core::ValueArrays& pages);

// The division account of administrative companies SR: the share of the third division and
// its complement applied to the flagged lines. The flat 5 % of line 10 is taken from the total
// the previous calculation left, as the form has always done.
void LesenFormSROn(core::ValueArrays& pages);
void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in);

// The division account of licence-box companies LX: the licence share and its complement
// applied to the flagged lines.
void LesenFormLXOn(core::ValueArrays& pages);
void KalkFormLXOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::nw
