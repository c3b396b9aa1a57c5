#pragma once

#include "canton/common/Sheet.h"
#include "canton/sh/ShMainReturn.h"

#include <functional>
#include <optional>

// The form routines of the Schaffhausen sheets on the open form's arrays, with what they read
// besides handed in (SheetInputs), so that tests run them on tables. Each checks the amounts
// first and stores its results only at its end.
namespace canton::sh {

// The sum (FnAdd, one sheet at a time) of item n of page A of the six tax-allocation sheets.
QString allocationItems(const Sheet& s, int n);

// The association return VJ; its answer is the default place of empty place fields.
QString KalkFormVJOn(core::ValueArrays& form, const SheetInputs& in,
                     const std::function<std::optional<ShCaseWorker>()>& caseWorker);
// The data sheet BC with the key figures of the main return or the association return.
void KalkFormBCOn(core::ValueArrays& form, const SheetInputs& in);

// One sheet of the tax allocation; `nameVorname` is the company's name for the header.
void KalkFormSSOn(core::ValueArrays& form, const SheetInputs& in, const QString& nameVorname);

// What the participation sheets read besides their inputs.
struct ShParticipationInputs {
  QString nameVorname;   // the company's name for the header
  QString currentField;  // the group of the open form ("AB0" on the first sheet)
  QString openField;     // the group of the open page, whose third character is the sheet's digit
  QString profit;        // the taxable profit of the federal column, from the main return
};

// One participation sheet, the first ("AB0") or a supplementary one.
void KalkFormABOn(core::ValueArrays& form, const SheetInputs& in, const ShParticipationInputs& p);

// Capital-gain sheet number `sheet` (K00 to K38; another number keeps the name lines typed).
void KalkFormKBOn(core::ValueArrays& form, const SheetInputs& in, const QString& nameVorname, int sheet);

// The smaller forms: the administration companies' split of profit, the depreciation and
// value-adjustment sheets, the debts and the securities lists.
void KalkFormMVOn(core::ValueArrays& form, const SheetInputs& in);
void KalkFormAAOn(core::ValueArrays& form, const SheetInputs& in);
void KalkFormAROn(core::ValueArrays& form, const SheetInputs& in);
void KalkFormSJOn(core::ValueArrays& form, const SheetInputs& in);
void KalkFormWJOn(core::ValueArrays& form, const SheetInputs& in);
// The summary of the salary certificates; true when its first five amounts are not 0, so that
// leaving the page offers to keep them.
bool KalkFormBLOn(core::ValueArrays& form, const SheetInputs& in);

}  // namespace canton::sh
