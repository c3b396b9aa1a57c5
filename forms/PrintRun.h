#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace forms {

// The state of the running print job that the print dialogs, the printer object, the page
// drawing and the head and foot lines share; the dialogs set it at the start of a run and
// clear it when they close. Outside a print run everything is off.
struct PrintRun {
  bool gPdfRun = false;           // the run prints to the PDF printer
  bool gA3SheetMode = false;      // the run uses the printer's duplex unit
  std::int16_t gA3SheetPos = 0;   // position 0 to 3 of the page on its sheet
  bool gA3Paper = false;          // printing on A3 chosen
  bool gTurn180 = false;          // turn inner A3 sides by 180 degrees chosen
  bool gPageTurned180 = false;    // the page being printed is such an inner side
  bool gSilentMessages = false;   // no message boxes while printing
  // Letter inserted into picture file names for turned pages ("logo.bmp" becomes "logoG.bmp").
  QString gPictureVariant;
  // Turning of the page on the sheet, set per page by the print path.
  bool gRotationSet = false;
  std::int32_t gEscapement = 0;    // tenths of a degree
  std::int16_t gRotationCase = 0;  // 1 to 8
  std::int16_t gDuplexPaper = 0;   // paper of the duplex job of the sheet: 1 A3, 2 A4
  std::int16_t gOrientation = 0;   // last given through the printer object: 1 portrait, 2 landscape
  // Size of the sheet (mm) for the 180 degree turn of inner sides.
  double gSheetWidth = 0;
  double gSheetHeight = 0;
  // 1 monochrome, 2 colour.
  std::int16_t gColorMode = 2;
  bool gPrintInColor = false;      // the colour wish of the run
  std::int32_t gPagesPrinted = 0;
  // The number of the last PDF part file of the run; the run starts it at 0.
  std::int32_t gPdfPartNumber = 0;
  // The number of the current sheet of the job; a barcode continuation sheet adds one.
  std::int16_t gSheetNo = 0;
  // Pages of the numbered single-sided A4 run of the form-drawing dialog; the foot line
  // numbers pages only while such a run is under way.
  std::int16_t gSheetCount = 0;
  bool gSimplexRun = false;
  // The schedule pages of the run so far, which number their page codes.
  int gSchedulePageNo = 0;
  // Date and time of the run, "dd.mm.yyyy hh:mm:ss"; filled by the first head or foot line
  // when blank.
  QString gPrintTimestamp;
  // The user asked not to be told again about values outside the printable area.
  bool gNoMarginWarning = false;
  // The job's barcode sheet total, which picks the continuation form of later barcode sheets.
  std::int16_t gBarcodeSheetTotal = 0;
  std::int16_t gSupplementNumber = 0;
  bool gNoPrintProgress = false;
  // The internal print of the gross-up values is chosen for the run.
  bool gPrintExtern = false;
  // The caption that a page of a form listed per title prints with, and whether it is set.
  QString gPageCaption;
  bool gPageCaptionSet = false;
  std::int16_t gFootMark = 0;      // read by the foot line
  // The lowest bottom (mm) drawn on the current sheet.
  double gMaxCurrentY = 0;
  // Pictures the page print has named as missing in this run.
  QStringList namedMissingPictures;
  // A page state that could not be written has been reported in this run.
  bool stateFailureShown = false;
  // The barcode data of the run could not be built or encoded and the failure has been
  // shown: the barcode page is not stamped printed and the content is not built again.
  bool barcodeFailed = false;
  // The run prints the data onto the pre-printed official forms.
  bool gDruckAufOriginal = false;
  // The page's number on its sheet and the form's title, shown by the calibration dialog of
  // the A3 duplex run.
  std::int16_t gPrintRunPage = 0;
  QString gPrintRunTitle;
};

// Keeps the lowest bottom drawn so far; 0 takes the printer's current vertical position.
void KeepMaxCurrentY(double bottomMillimetres);

PrintRun& printRun();
void resetPrintRun();
// A new run names missing pictures and an unwritten page state again.
void resetRunNotices();

}  // namespace forms
