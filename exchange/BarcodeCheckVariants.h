#pragma once

#include <QString>

// How the barcode check before printing differs between builds: one row per build.
namespace exchange {

struct BarcodeCheckVariants {
  // The check asks the canton's barcode-data check; without it the check finds nothing and
  // says nothing.
  bool cantonCheck = true;
};

// The row of the build with the canton code; a build without a row runs the canton's check.
const BarcodeCheckVariants& barcodeCheckVariants(const QString& canton);
// The row of the running build.
const BarcodeCheckVariants& barcodeCheckVariants();

}  // namespace exchange
