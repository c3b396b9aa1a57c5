// The federal form calculations that compute nothing yet: each leaves the value arrays as
// they are until its own calculation replaces it here.
#include "federal/FormCalculations.h"

namespace federal {

void CalcFormLA(CalcRun&) {}
void CalcFormVJ(CalcRun&) {}
void CalcFormVL(CalcRun&) {}
void CalcFormD2(CalcRun&) {}
void CalcFormD3(CalcRun&) {}
void CalcFormWJWK(CalcRun&) {}
void CalcFormSJ(CalcRun&) {}
void CalcFormAB(CalcRun&) {}
void CalcFormBL(CalcRun&) {}
void CalcFormAW(CalcRun&) {}
void CalcFormKK(CalcRun&) {}
void CalcFormBU(CalcRun&) {}
void CalcFormBK(CalcRun&) {}
void CalcFormSK(CalcRun&) {}
void CalcFormMA(CalcRun&) {}
void CalcFormNA(CalcRun&) {}
void CalcFormTT(CalcRun&) {}

}  // namespace federal
