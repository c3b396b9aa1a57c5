#pragma once

#include "canton/so/SoSheet.h"
#include "core/ValueArrays.h"

// The calculations of the Solothurn supplementary sheets, associations' and partnerships'
// forms and data sheets, each on the open sheet's arrays (a copy stored at its end).
namespace canton::so {

void KalkE0On(core::ValueArrays& sheet, const SoSheetInputs& in);  // depreciation and revaluation
void KalkK1On(core::ValueArrays& sheet, const SoSheetInputs& in);  // provisions and value adjustments
void KalkE2On(core::ValueArrays& sheet, const SoSheetInputs& in);  // payments to shareholders
void KalkE3On(core::ValueArrays& sheet, const SoSheetInputs& in);  // payments to the parent, securities list
void KalkE4On(core::ValueArrays& sheet, const SoSheetInputs& in);  // domicile companies
void KalkE5On(core::ValueArrays& sheet, const SoSheetInputs& in);  // participations
void KalkGLOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // payments to managers
void KalkNGOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // changes of acquisition costs
void KalkHIOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // real estate of holding companies
// The associations' return; answers the default place of empty place fields (page D's place).
QString KalkVJOn(core::ValueArrays& sheet, const SoSheetInputs& in);
// The partnership questionnaire; answers the default place (page D's place).
QString KalkKKOn(core::ValueArrays& sheet, const SoSheetInputs& in);
void KalkBUOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // insert sheet of the questionnaire
void KalkBKOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // its supplement sheets
void KalkWKOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // securities list of partnerships
void KalkBVOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // hidden equity
void KalkBCOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // first data sheet
void KalkB1On(core::ValueArrays& sheet, const SoSheetInputs& in);  // second data sheet
void KalkSAOn(core::ValueArrays& sheet, const SoSheetInputs& in);  // tax allocation (EB-16)

}  // namespace canton::so
