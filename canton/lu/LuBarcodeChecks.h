#pragma once

#include <QString>

namespace canton::lu {

// " - " + the text of "UngültigePersonenid" + a line end when the person identifier without
// "/" and blanks is empty; otherwise "".
QString CheckPersonalien();

// "" when the barcode data are complete; else the text of "Barcodeunvollständig", two line ends
// and the findings. A symbol file made before the check is forgotten, so that the print
// builds the content anew.
QString CheckBarcodeData();

}  // namespace canton::lu
