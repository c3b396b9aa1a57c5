// The federal form calculations that compute nothing yet: each leaves the value arrays as
// they are until its own calculation replaces it here.
#include "federal/FormCalculations.h"

namespace federal {

void CalcFormG2(CalcRun&) {}
void CalcFormEP(CalcRun&) {}
void CalcFormRV(CalcRun&) {}
void CalcFormVT(CalcRun&) {}
void CalcFormVSPG(CalcRun&) {}
void CalcFormZI(CalcRun&) {}
void CalcFormM8(CalcRun&) {}

}  // namespace federal
