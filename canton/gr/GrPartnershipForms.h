#pragma once

#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>

namespace canton::gr {

// The calculation of the partnership form KJ on its arrays: the default option and status
// code, tax office, address and contact, the partners' dates, the result of page B, the two
// columns of page C and each partner's shares on page D with the column totals. Works on a
// copy and stores it at the end.
void KalkKJOn(core::ValueArrays& form, const GrCalcInputs& in);

// Page 5 of the partnership form: its heading; answers the default place (A.VA028).
QString KalkK5On(core::ValueArrays& form, const GrCalcInputs& in);

// Who the data sheet for the cantonal tax administration is for.
enum class DataSheetKind { Company, Association, Partnership };

// The data sheets BC, BK and BV: the sheet count (at least 1), the main return's address
// lines, register number, tax period and business year, and the amounts by kind: an
// association's from the record of VE page A, a company's from the main return's arrays, a
// partnership's from the record of KJ page A.
void KalkBCOn(core::ValueArrays& form, const core::ValueArrays& mainForm, const GrCalcInputs& in,
              DataSheetKind kind, std::int16_t sheetTotal);

// The data sheet B1: postcode and municipality, register number, the name line and
// "sheet n of m", each at least 1.
void KalkB1On(core::ValueArrays& form, const GrCalcInputs& in, const QString& nameLine, std::int16_t sheet,
              std::int16_t sheetTotal);

}  // namespace canton::gr
