/*
 * Forwards the shell's printer commands to the free functions of this namespace.
 */
#include "printing/PrintTargetsImpl.h"

#include "printing/PrintEntryPoints.h"
#include "printing/PrintModeClicks.h"
#include "printing/PrinterDialogs.h"
#include "printing/Printers.h"

namespace printing {

// The printing:: qualifier is needed: inside the class the member hides the free function, and an
// unqualified call would call itself without end.
void PrintTargetsImpl::ShowPrintDialog(const QString& dialog) { printing::ShowPrintDialog(dialog); }
void PrintTargetsImpl::PrintModeClick(const QString& command) { printing::PrintModeClick(command); }
QString PrintTargetsImpl::StandardPrinterName() { return printing::StandardPrinterName(); }
void PrintTargetsImpl::SelectPrinter(const QString& name) { printing::SelectPrinter(name); }
void PrintTargetsImpl::frmDrucken() { ShowfrmDrucken(); }
void PrintTargetsImpl::DruckSchacht() { ShowDruckSchacht(); }

}  // namespace printing
