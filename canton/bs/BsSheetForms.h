#pragma once

#include "canton/bs/BsSheet.h"

// The calculations of the Basel-Stadt sheets and lists on an open form's arrays; the layer's
// KalkForm members run them through runSheet, the tests on a form in memory.
namespace canton::bs {

// The participations, one of the four sheets ABA, AB1 to AB3.
void participations(BsSheet& sheet);

// The questionnaires of tax-exempt bodies (GG) and of pension funds (GP).
struct QuestionnaireLayout {
  int rows;        // rows of two columns and their total on page B from B.N006 on
  int firstTo;     // last page C value of the pairs totalled into row 0 (from C.N000)
  int secondFrom;  // first and last page C value of the pairs totalled into secondRow
  int secondTo;
  int secondRow;
  int incomeRows;  // rows 0 to incomeRows - 1 make B.R000, the others B.R001
  int result;      // numeric value of page B that takes the result
};
extern const QuestionnaireLayout kQuestionnaireGG;
extern const QuestionnaireLayout kQuestionnaireGP;
void questionnaire(BsSheet& sheet, const QuestionnaireLayout& layout);

// The real-estate sheets of companies (GL) and of associations (HV), and the real-estate
// gains of both (GW, HS).
void realEstate(BsSheet& sheet);
void associationRealEstate(BsSheet& sheet);
void realEstateGains(BsSheet& sheet);

// The securities list of companies (WJ) and of associations (VV), and the debts lists (SJ, SS).
void securities(BsSheet& sheet);
void associationSecurities(BsSheet& sheet);
void debts(BsSheet& sheet);

}  // namespace canton::bs
