// The federal form calculations that compute nothing yet: each leaves the value arrays as
// they are until its own calculation replaces it here.
#include "federal/FormCalculations.h"

namespace federal {

void CalcFormLA(CalcRun&) {}
void CalcFormVJ(CalcRun&) {}
void CalcFormG2(CalcRun&) {}
void CalcFormEP(CalcRun&) {}
void CalcFormRV(CalcRun&) {}
void CalcFormVL(CalcRun&) {}
void CalcFormD2(CalcRun&) {}
void CalcFormD3(CalcRun&) {}
void CalcFormWJWK(CalcRun&) {}
void CalcFormVT(CalcRun&) {}
void CalcFormSJ(CalcRun&) {}
void CalcFormAB(CalcRun&) {}
void CalcFormBL(CalcRun&) {}
void CalcFormVSPG(CalcRun&) {}
void CalcFormAW(CalcRun&) {}
void CalcFormKK(CalcRun&) {}
void CalcFormBU(CalcRun&) {}
void CalcFormBK(CalcRun&) {}
void CalcFormSK(CalcRun&) {}
void CalcFormMA(CalcRun&) {}
void CalcFormZI(CalcRun&) {}
void CalcFormNA(CalcRun&) {}
void CalcFormM8(CalcRun&) {}
void CalcFormTT(CalcRun&) {}

}  // namespace federal
