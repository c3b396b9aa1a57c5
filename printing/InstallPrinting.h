#pragma once

// Installs the printers of the system, the printer commands of the menus, the printer
// queries of the start-up and the printing services of the page print.
namespace printing {

void installPrinting();

}  // namespace printing
