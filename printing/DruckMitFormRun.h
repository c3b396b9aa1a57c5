#pragma once

#include <functional>

namespace printing {

class DruckMitFormModel;

// What the run asks of the dialog's window: its controls put into or out of the printing
// state, and the printer-settings dialog shown with the paper choice taken again after it.
struct DruckMitFormView {
  std::function<void(bool printing)> SetPrintingState;
  std::function<void()> printerSettings;
};

// The print run of the form-drawing dialog: checks, numbering, the page loops, the marked
// schedules and the tax calculation, and in PDF mode the joined file. The cancel request
// stops it after the current page.
void RunDruckMitForm(DruckMitFormModel& model, const DruckMitFormView& view);
void CancelDruckMitForm(DruckMitFormModel& model);

}  // namespace printing
