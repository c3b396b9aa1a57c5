#pragma once

#include "core/ValueArrays.h"
#include "federal/CalcContext.h"
#include "federal/PictureSlots.h"

#include <QString>

#include <cstdint>

// The calculations of the federal and intercantonal forms and the table that picks one by
// its form code.
namespace federal {

// What one calculation works on: the open form's arrays, the main form's, the context and the
// open page's pictures (nullptr without a page window).
struct CalcRun {
  core::ValueArrays& form;
  const core::ValueArrays& mainForm;
  const CalcContext& context;
  PictureSlots* pictures = nullptr;
  // The highest sheet of the partnership series MA that the build passes (0: the default).
  std::int16_t highestMASheet = 0;
};

using FormCalculation = void (*)(CalcRun&);

struct CalcRoute {
  const char* name;
  FormCalculation calculation;
};

// The calculation of the form code (exact, upper case) in the canton's build; nullptr for a
// code that computes nothing.
const CalcRoute* calculationFor(const QString& code, const QString& canton);

void CalcAllocationSheet(CalcRun& run);
// Forms computed in their own places; they leave the arrays as they are until then.
void CalcFormLA(CalcRun& run);
void CalcFormVJ(CalcRun& run);
void CalcFormG2(CalcRun& run);
void CalcFormEP(CalcRun& run);
void CalcFormRV(CalcRun& run);
void CalcFormVL(CalcRun& run);
void CalcFormD2(CalcRun& run);
void CalcFormD3(CalcRun& run);
void CalcFormWJWK(CalcRun& run);
// The Neuchâtel head of the securities statement: the taxpayer's name alone in A(0,40).
void CalcFormWJWKNE(CalcRun& run);
void CalcFormVT(CalcRun& run);
void CalcFormSJ(CalcRun& run);
void CalcFormAB(CalcRun& run);
void CalcFormBL(CalcRun& run);
void CalcFormVSPG(CalcRun& run);
void CalcFormAW(CalcRun& run);
void CalcFormKK(CalcRun& run);
void CalcFormBU(CalcRun& run);
void CalcFormBK(CalcRun& run);
void CalcFormSK(CalcRun& run);
void CalcFormMA(CalcRun& run);
void CalcFormZI(CalcRun& run);
void CalcFormNA(CalcRun& run);
void CalcFormM8(CalcRun& run);
void CalcFormTT(CalcRun& run);

}  // namespace federal
