#pragma once

#include "forms/PrintRun.h"

#include <QString>

#include <cstdint>

namespace forms {

// The orientation code of a page's linear barcodes for the canton and page code (form code and
// page letter) in the running print job: 2 for a turned inner A3 side (1 on some pages), else
// -1 or 1 on the pages whose barcode turns with duplex or A3 printing, 0 otherwise.
std::int16_t CodeOrientation(const QString& kanton, const QString& pageCode, const PrintRun& run);

}  // namespace forms
