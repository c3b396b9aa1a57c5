#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// Printing one form page: the page is opened in the page window, gets its printer object,
// paper, bin, orientation, duplex and colour, is drawn to the printer and closed again.
namespace printing {

// The page window as the page print opens, draws and closes it; tests put a recording one here.
class PrintPageWindow {
 public:
  virtual ~PrintPageWindow() = default;
  // Opens the page of the key; false when no page window is open afterwards.
  virtual bool load(const QString& key) = 0;
  // Draw_Form of the open window with "PRINTER", not only the fields, and the four flags;
  // false when the page was not drawn.
  virtual bool drawToPrinter(bool noEndDoc, bool& rotate, bool& clockWise, bool& a3) = 0;
  // Closes the page as every unload does, saving it.
  virtual void unload() = 0;
};

PrintPageWindow& printPageWindow();
// Installs the page window the page print uses (none: the shell's); returns the previous one.
std::unique_ptr<PrintPageWindow> setPrintPageWindow(std::unique_ptr<PrintPageWindow> window);

// Prints the page of the key. The last four flags are the caller's through the run. True when
// the page's printer object still has somewhere to print at the end.
bool PrintFormPage(QString key, bool withForm, std::int16_t showDRInit, bool& noEndDoc, bool& lastPagePortrait, bool& a3,
                   bool& noProgress);

// The calibration step at the start of every page the page window prints; false when the page
// is not to be printed.
bool DrInitShow(bool& headFlag);

// Zurich's form D2 page B onto original forms: landscape on A3, else portrait.
void AdjustDataOnlyOrientation(bool a3);

// Whether the identification head line is printed.
bool IsHeadlineWanted();

// The PDF417 symbols of the return for the barcode page, and the page's values read again.
// A failure is shown once in the run and noted in barcodeFailed.
void BarcodePDF417();

}  // namespace printing
