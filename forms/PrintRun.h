#pragma once

#include <QString>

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
};

PrintRun& printRun();
void resetPrintRun();

}  // namespace forms
