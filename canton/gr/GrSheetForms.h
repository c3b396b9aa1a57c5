#pragma once

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The calculations of the real-estate, participation, depreciation, shareholder and tax
// allocation forms on the open form's arrays. Each checks the amounts first, works on a copy
// and stores it at the end, so an error leaves the arrays as they were.
namespace canton::gr {

// What these forms read besides the arrays and the common inputs.
struct GrSheetContext {
  QString formCode;    // the form being computed ("AA" or "AR")
  QString sheetKey;    // its group key, "H03"
  bool windowOpen = false;
  bool corporation = false;
  bool cooperation = false;  // master data Mitarbeit or MitarbeitVoll
  QString netProfit;         // the main return's profit at its last calculation
  QString defaultPlace;      // the place that empty place fields take
  // Cell c (from 1) of line k (from 1) of the property schedule; "" when missing.
  std::function<QString(int line, int cell)> property;
  // Shows a message to the user.
  std::function<void(const QString& text)> message;
};

// The context of the open return and the current form.
GrSheetContext currentSheetContext();

// The two-digit sheet number in characters 2 and 3 of a group key ("K03" gives 3), 0 when
// they hold none.
int sheetNumber(const QString& groupKey);

// Runs the body on a copy of the form's arrays, named in errors by the sheet key and form
// code, after checking their amounts, and stores the copy when the body ends.
void computeOnCopy(core::ValueArrays& form, const GrSheetContext& cx, const std::function<void(FormFields&)>& body);

void KalkHJOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkHVOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkABOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkKBOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkAAOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkBSOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkSSOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);
void KalkGZOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx);

}  // namespace canton::gr
