#pragma once

#include "canton/zg/ZgCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

// The routines of the Zug forms other than the main return, each on the arrays of its form
// with the inputs the canton layer hands in. An amount beyond the range is an error naming its
// field, raised before anything changes; any other error reaches the dispatcher, and the
// values computed before it stay.
namespace canton::zg {

// The associations' return VJ; answers the default place of the other forms (D.VA18).
QString KalkVJOn(core::ValueArrays& form, const ZgCalcInputs& in);
// The receivables, liabilities and balance items WJ, all four pages.
void KalkWJOn(core::ValueArrays& form, const ZgCalcInputs& in);
// The reader's step of the data sheet: its link flags switched on where blank, the place and
// date while printing (ZgReader.cpp).
void LesenDatenblatt(core::ValueArrays& form);
// The data sheet BC with the key figures of a freshly computed main return.
void KalkBCOn(core::ValueArrays& form, const ZgCalcInputs& in);

// The cover letter BL: page A, the list of salary certificates, the divisional accounts and
// the first participations page.
void KalkBLOn(core::ValueArrays& form, const ZgCalcInputs& in);
// The divisional accounts, page C of form BL.
void KalkSpartenrechnungOn(core::ValueArrays& form, const ZgCalcInputs& in);
// A participations page: 3 for page D of form BL, 0 for a sheet AB1 to AB3.
void KalkABOn(core::ValueArrays& form, const ZgCalcInputs& in, int page);

// The content of the schedule of the list page: "count¦¦", then each filled row's seven
// values separated by TABs and ended by "¦".
QString verzeichnisContent(core::ValueArrays& form);
// The content of the participations schedule: the filled rows of page D of form BL, then
// those of the sheets AB1 to AB3 from their hand-over records, the count in front.
QString beteiligungenContent(core::ValueArrays& form, const ZgCalcInputs& in);

}  // namespace canton::zg
