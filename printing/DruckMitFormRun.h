#pragma once

namespace printing {

class DruckMitFormModel;

// The print run of the form-drawing dialog and its cancel. Until the run is built the print
// button prints nothing and there is no run to cancel.
void RunDruckMitForm(DruckMitFormModel& model);
void CancelDruckMitForm(DruckMitFormModel& model);

}  // namespace printing
