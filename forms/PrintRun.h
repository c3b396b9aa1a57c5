#pragma once

#include <QString>

#include <cstdint>

namespace forms {

// The state of the running print job that the page reader and the page drawing read; the
// print dialogs fill it. Outside a print run everything is off.
struct PrintRun {
  bool gDuplex = false;         // duplex chosen
  bool gA3Option = false;       // printing on A3 chosen
  bool gInnerSide180 = false;   // turn inner A3 sides by 180 degrees chosen
  bool gInnerSide = false;      // the page being printed is such an inner side
  bool gSilentMessages = false; // no message boxes while printing
  // Letter inserted into picture file names for turned pages ("logo.bmp" becomes "logoG.bmp").
  QString gOrientLetter;
  // Turning of the page on the sheet, set per page by the print dialogs.
  bool gRotationPreset = false;
  std::int32_t gRotationAngle = 0;   // tenths of a degree
  std::int16_t gRotationMode = 0;    // 1 to 8
  // Size of the sheet (mm) for the 180 degree turn of inner sides.
  double gSheetWidth = 0;
  double gSheetHeight = 0;
  // 1 monochrome, 2 colour.
  std::int16_t gColorMode = 2;
  // Printable area of the printer (mm).
  double PrintableWidth = 0;
  double PrintableHeight = 0;
  // The lowest bottom (mm) drawn on the current sheet.
  double gMaxCurrentY = 0;
};

// Keeps the lowest bottom drawn so far.
void KeepMaxCurrentY(double bottomMillimetres);

PrintRun& printRun();
void resetPrintRun();

}  // namespace forms
