/*
 * Passes the page print's service calls on to the free printing functions and, for the dialog, to
 * the shell's print target; the class holds no state.
 */
#include "printing/PagePrintServices.h"

#include "printing/PrintFormPage.h"
#include "printing/PrintOnForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

namespace printing {

// The namespace is spelled out because the bare name would find this member again. The second
// argument is not used.
bool PagePrintServices::DrInitShow(bool& headFlag, bool) { return printing::DrInitShow(headFlag); }

void PagePrintServices::PrintOnForm(forms::PageContent& content, forms::ScreenDrawState& state, double shiftX, double shiftY) {
  printing::PrintOnForm(content, state, shiftX, shiftY);
}
void PagePrintServices::BarcodePDF417() { printing::BarcodePDF417(); }
QString PagePrintServices::StandardPrinterName() { return printing::StandardPrinterName(); }
void PagePrintServices::SelectPrinter(const QString& name) { printing::SelectPrinter(name); }
void PagePrintServices::frmDrucken() { shell::printTargets().frmDrucken(); }

}  // namespace printing
