#pragma once

#include "canton/common/Sheet.h"
#include "canton/zh/ZhTaxCreditList.h"

// The Zurich association return, the tax allocation with its supplementary sheets, the two
// tax-credit forms with their continuation sheets and the domicile supplement, each on the
// open sheet's arrays and the inputs the layer hands in (canton/common/SheetInputs.h). The
// layer's KalkFormXX members run them on a copy; tests run them on a sheet in memory.
namespace canton::zh {

// "Steuererklärung für Vereine": header, the securities list and the four debts sheets, both
// profit columns, the capital, and the allocation's results when it was saved.
void associationReturn(Sheet& s);

// "Steuerausscheidung": the canton's quotas over its own four rows and the six supplementary
// sheets' saved records, the allocated capital and the taxable profits.
void taxAllocation(Sheet& s);
// "Zusatzblatt zur Steuerausscheidung": the same grand totals from the sheet's own current
// values and the saved records of the allocation and of the other sheets. Which sheet it is
// comes from its group ("SL0" … "SL5").
void allocationSheet(Sheet& s);

// "Steueranrechnung DA-2" and "DA-3": header, the 24 rows normalised, labelled and totalled,
// and rows 25 to 33 of the list on the form's other pages with the sum of the rows beyond.
void taxCreditDa2(Sheet& s, const TaxCreditList& list);
void taxCreditDa3(Sheet& s, const TaxCreditList& list);

// The continuation sheets of the two forms.
enum class CreditForm { Da2, Da3 };
// Continuation sheet `sheetNumber` (from 1) of the form's list: its rows from the 25th on
// and, when the list ends on it, the carry-over line into the form.
void continuationSheet(Sheet& s, CreditForm form, const TaxCreditList& list, int sheetNumber);

// "Ergänzungsblatt für Domizil- und gemischte Gesellschaften": the result split into part
// columns, the loss offset, and the profit handed to the main return in B.R020.
void domicileSupplement(Sheet& s);

}  // namespace canton::zh
