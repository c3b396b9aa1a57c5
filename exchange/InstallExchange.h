#pragma once

// Installs the barcode routines of the page reader and the print path.
namespace exchange {

void installExchange();

}  // namespace exchange
