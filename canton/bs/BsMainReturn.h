#pragma once

#include "canton/bs/BsSheet.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::bs {

// What the main-return calculation hands to the rest of the program.
struct BsMainReturnResult {
  QString record;  // the hand-over record of page A (eleven items)
  QString place;   // the default place of empty place fields (D.A037)
};

// The calculation of the main return GH on its arrays: master data into page A, the state
// and federal columns of the profit on page B with the losses of seven earlier years and the
// annualised profit of a short year, the capital of page C with the real-estate takeover, the
// participation deductions of page D and the hand-over record. Amounts are checked first and
// the steps run on a copy stored at the end, so an error leaves the arrays as they were.
BsMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const BsInputs& in);

// The steps the association return shares with the main return.
// While a representative is named: the letter address into A.A000 to A.A004 and the
// representative into A.A033 to A.A037; otherwise the letter address into A.A033 to A.A037 and
// A.A000 to A.A004 emptied. Then A.A005 the person identifier and the municipality's name into
// text value `municipalityField` of page A.
void fillAddresses(BsSheet& sheet, int municipalityField);
// The representative with power of attorney into A.A027, A.A031 and A.A032; emptied without.
void fillRepresentative(BsSheet& sheet);
// The losses of seven years from numeric value `first` of the page on, the running total cut to
// 0 from above after every year.
QString lossOffset(BsSheet& sheet, int page, int first);
// The profit of a business year of `days` days on a year of 360 days; the profit itself for a
// loss, a full year or no days.
QString annualised(const QString& profit, const QString& days);

}  // namespace canton::bs
