#pragma once

#include "canton/common/Sheet.h"

// The Allegati 1 to 7 and 9 on the open form; each routine computes every page of its form,
// whichever is open. Empty place fields take the default place (no date); the company identity
// is the register number and the name.
namespace canton::ti {

// Allegati 1 and 2: the totals of the securities and of the debts.
void KalkFormWJOn(Sheet& s);
// Allegati 3 and 4: the depreciation rows with their admissible amounts, and the provisions
// with their admissible thirds and per cents.
void KalkFormAMOn(Sheet& s);
// Allegato 5: the lines from the salary certificates' records while their flags are on, or
// the text that no compensation was paid; true when an amount was taken (the page changed).
bool KalkFormBLOn(Sheet& s);
// Allegati 6 and 7: the participations with their net yields, and on the first sheet the
// reduction percentages over all sheets; the real estate's totals.
void KalkFormB2On(Sheet& s);
// Allegato 9: the allocations by the statutory purposes.
void KalkFormDSOn(Sheet& s);

}  // namespace canton::ti
