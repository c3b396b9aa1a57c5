#include "printing/PrintTargetsImpl.h"

#include "printing/Printers.h"

namespace printing {

QString PrintTargetsImpl::StandardPrinterName() { return printing::StandardPrinterName(); }
void PrintTargetsImpl::SelectPrinter(const QString& name) { printing::SelectPrinter(name); }

}  // namespace printing
