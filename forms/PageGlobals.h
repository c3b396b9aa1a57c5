#pragma once

#include <QByteArray>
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
  // The return's barcode data as the canton's content writer left it, the number of symbols
  // it planned, and the writer's result (its file), kept until the print dialog opens or
  // closes, the return is closed or the main toolbar is used.
  QByteArray gBarcodeData;
  // What the last check of the barcode data found missing or invalid; empty when complete.
  QString gBarcodeMeldung;
  std::int16_t gBarcodeSymbolCount = 0;
  QString gBarcodeFile;
  // Added to every symbol index before it is placed; 0 at the start of each encoding run.
  std::int16_t gSymbolOffset = 0;
  // The barcode sheet (from 1) of the last placed symbol; 0 between runs.
  std::int16_t gBarcodePage = 0;
  // The contents of the page's linear barcodes.
  QString gCode39Content;
  QString gCode128Content;
  // Orientation of the page's linear barcodes, handed to the barcode library.
  std::int16_t gCodeOrientation = 0;
};

PageGlobals& pageGlobals();
void resetPageGlobals();

}  // namespace forms
