#include "printing/DruckMitFormRun.h"

namespace printing {

void RunDruckMitForm(DruckMitFormModel&) {}

void CancelDruckMitForm(DruckMitFormModel&) {}

}  // namespace printing
