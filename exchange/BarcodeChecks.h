#pragma once

#include <QString>

// The barcode check before printing and the internal-mode barcode file.
namespace exchange {

// Runs the canton's barcode check on the return of the open page: the page is closed, the
// check's messages are printed as a report, and the return and page are opened again. With
// no message and `quiet` off, says that nothing was found. True when the check found
// messages; false without an open page. A build without a canton check does nothing and
// answers false.
bool CheckBarcode(bool quiet);

// Internal mode only: saves the page, then writes the return's whole barcode data as
// "<folder><canton>_<date and time>.bct" into the folder of the setting "PrintBarcode"
// (default: the data folder's "Barcode/", made when missing), and reads the page again.
void SaveBarcodeFile();

// The folder the barcode files go to, with a trailing separator.
QString barcodeFileFolder();

}  // namespace exchange
