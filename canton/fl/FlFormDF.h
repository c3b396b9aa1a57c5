#pragma once

#include "canton/fl/FlMainReturn.h"
#include "core/ValueArrays.h"

#include <QString>

// The data-capture form DF: the sign rules of its rows, the takeovers from the annex forms'
// hand-over records under their link switches, and the totals of the income statement
// (page A) and the balance sheet (page B).
namespace canton::fl {

// The amount made negative: -|amount| with its decimals, "" for 0 or a text that is no number.
QString negativeAmount(const QString& amount);

// Runs the calculation on a copy of the form's arrays and stores the copy at the end; reads
// the hand-over records through `in.item`. The header is written by the caller.
void KalkFormDFOn(core::ValueArrays& form, const FlCalcInputs& in);

// The inputs of the annex routines of the open return: the stored hand-over records.
FlCalcInputs handOverInputs();

// The calculation on the open form: the header, then the routine.
void KalkFormDF();

}  // namespace canton::fl
