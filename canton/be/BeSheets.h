#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Bern supplement sheets, the power of representation and the associations' return on the
// open form's arrays, with what they read besides handed in by the canton layer or a test (the
// master data, the other sheets' records, the main return's arrays). Each routine checks the
// amounts first (an amount beyond the range is an error naming its field) and works on a copy
// stored at its end, so that an error leaves the form as it was.
namespace canton::be {

// The header line of a sheet: the company name right-trimmed, a blank when it is not blank, and
// the postcode and place right-trimmed when not blank; with `withYear` the sheet's A.VA1 and
// A.VA2 also take the master business year.
QString EinlageKopf(Sheet& s, bool withYear);
// An empty A.VA1 or A.VA2 of the sheet takes the main return's A.VA19 or A.VA20.
void EinlageGJahr(Sheet& s);

// Einlageblatt 10: five blocks with their default depreciation from the rate, and two tables.
void KalkE0On(core::ValueArrays& pages, const SheetInputs& in);
// Einlageblatt 11: three columns of eleven rows and three sums.
void KalkE1On(core::ValueArrays& pages, const SheetInputs& in);
// Einlageblatt 13: the participations of five blocks with their shares of the deduction, over
// the first sheet E30 and its continuations E31 to E39, and the deduction percentages.
void KalkE3On(core::ValueArrays& pages, const SheetInputs& in);
// Einlageblatt 14: three sums.
void KalkE4On(core::ValueArrays& pages, const SheetInputs& in);
// The power of representation from the master data.
void KalkVVOn(core::ValueArrays& pages, const SheetInputs& in);

// Einlageblatt 12: the intercantonal allocation over five canton columns, its shares adding up
// to 100 %, the distribution of A.VN110 and, in "Beiblatt" mode, the other sheets' totals in the
// fifth column headed `beiblatt`.
void KalkE2On(core::ValueArrays& pages, const SheetInputs& in, const QString& beiblatt);
// Einlageblatt 15: one grid over the five sheets E50 to E54.
void KalkE5On(core::ValueArrays& pages, const SheetInputs& in);

// The associations' return VJ; returns the default place (its D.VA27).
QString KalkVJOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::be
