#pragma once

// Installs the barcode routines of the page reader and the print path, and the barcode check
// and barcode file of the main window and the print-mode menu.
namespace exchange {

void installExchange();

}  // namespace exchange
