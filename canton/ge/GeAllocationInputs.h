#pragma once

#include "canton/ge/GeCalcInputs.h"

#include <QString>

#include <array>
#include <functional>

// What the allocation sheets (EA/VA and EB/VB) read besides their own and the main form's
// arrays, handed in by the canton layer or by a test.
namespace canton::ge {

struct GeAllocationInputs {
  // Hand-over records of the other sheets and forms, master data, year, case flag, the
  // return's municipality and the internal mode.
  GeCalcInputs calc;
  QString kanton;
  // The sheet open: 0 for the first sheet, 1 to 3 for the continuation sheets.
  int sheet = 0;
  // At least one continuation sheet of the form has a saved state of its page A.
  bool continuationSheets = false;
  // Rows 1 to 6 of a factor schedule for the sheet (AufstellungInhaltKopieren): the other
  // sheets' cells added into sums, the row total into values. A key without definition is an
  // error naming it.
  std::function<void(std::array<QString, 6>& sums, std::array<QString, 6>& values, const QString& key, int sheet)>
      scheduleRows;
};

// What an allocation run leaves besides the arrays: whether its pages A and B count as filled
// in, and whether the page is to be marked changed.
struct AllocationResult {
  bool filledIn = false;
  bool changed = false;
};

// The inputs of the open sheet: the current form's sheet number, the continuation sheets'
// states in the form-data database and the factor schedules of the open return.
// The sheets are those of the companies' form or of the others', by the case flag.
GeAllocationInputs currentAllocationInputs(const char* companies, const char* others);

// The two pages of the open sheet marked filled in or not, and the page changed when asked.
void applyAllocationResult(const AllocationResult& result);

}  // namespace canton::ge
