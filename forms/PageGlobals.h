#pragma once

#include <QString>

#include <cstdint>

namespace forms {

// Program-wide values that the page reader shares with the canton layer, the schedules and
// the barcode routines.
struct PageGlobals {
  // The attribute the canton's field hook or the schedules give the field being read
  // ("#OL", "#C1,C1#OL").
  QString gFieldAttribute;
  // "#AUF" and the schedule or linked page of the field being read, or empty.
  QString gScheduleLink;
  // The return's 2-D barcode content.
  QString gBarcodeContent;
  // The content the barcode page's PDF417 symbols were built from.
  QString gBarcodeData;
  // The contents of the page's linear barcodes.
  QString gCode39Content;
  QString gCode128Content;
  // Orientation of the page's linear barcodes, handed to the barcode library.
  std::int16_t gCodeOrientation = 0;
};

PageGlobals& pageGlobals();
void resetPageGlobals();

}  // namespace forms
