#pragma once

// Installs the printers of the system, the printer commands of the menus and the printer
// queries of the start-up.
namespace printing {

void installPrinting();

}  // namespace printing
